#pragma once

namespace gorvik {

// The values of GameManager::nowCount.
enum QuantityMode { kBuyMaximum, kBuyHundred, kBuyTen, kBuyOne };

// How the levels of one trash kind, bin or skill are priced.
struct UpgradeTerms {
  int level;
  int maxLevel;
  double initialPrice;
  int multiplier;
  bool useGem = false;
};

// What one tap on an upgrade button buys. At the top level that is nothing, for nothing.
struct UpgradeOffer {
  int buyCount = 0;
  double price = 0;
};

// For the chosen quantity and the present balance. When not even one level is affordable, the maximum
// quantity offers one.
UpgradeOffer OfferFor(const UpgradeTerms& terms);

// Prices the offer afresh and, if it can be paid, charges it and gives the levels bought; otherwise 0.
int PayForUpgrade(const UpgradeTerms& terms);

bool CanAffordNextVehicle();

}  // namespace gorvik
