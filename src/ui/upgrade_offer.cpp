/*
 * Adds up the prices of the next levels to make an offer, and charges for it on request. The
 * quantity mode and the balance are read from the hub on each call, so an offer shown earlier can
 * differ from the one paid.
 */
#include "ui/upgrade_offer.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

int LevelsWanted(int mode, int levelsLeft) {
  switch (mode) {
    case kBuyMaximum: return levelsLeft;
    case kBuyHundred: return std::min(100, levelsLeft);
    case kBuyTen: return std::min(10, levelsLeft);
    default: return std::min(1, levelsLeft);
  }
}

}  // namespace

UpgradeOffer OfferFor(const UpgradeTerms& terms) {
  const GameManager& hub = Hub();
  const int wanted = LevelsWanted(hub.nowCount, terms.maxLevel - terms.level);
  UpgradeOffer offer;
  while (offer.buyCount < wanted) {
    const double total = offer.price + hub.ReturnUpgradeData(terms.initialPrice, terms.multiplier,
                                                             terms.level + offer.buyCount, terms.maxLevel);
    // Only the maximum mode stops at the balance, and not before the first level. With prices of
    // 10, 11 and 12 and a balance of 25, it offers 2 levels for 21.
    if (hub.nowCount == kBuyMaximum && offer.buyCount > 0 && !hub.ReturnPlayerMoneyCheck(total, terms.useGem))
      break;
    offer = {offer.buyCount + 1, total};
  }
  return offer;
}

int PayForUpgrade(const UpgradeTerms& terms) {
  GameManager& hub = Hub();
  const UpgradeOffer offer = OfferFor(terms);
  // An offer can cost more than the balance, as the fixed quantities ignore it.
  if (offer.buyCount == 0 || !hub.ReturnPlayerMoneyCheck(offer.price, terms.useGem)) return 0;
  hub.PopSound(clip::kUpgrade);
  if (terms.useGem) {
    hub.RemovePlayerGem(offer.price);
  } else {
    hub.RemovePlayerMoney(offer.price);
  }
  return offer.buyCount;
}

bool CanAffordNextVehicle() {
  const auto& rows = Data().vehicle.listvehicleRow;
  if (Record().ReturnVehicle() == Count(rows) - 1) return false;
  // The count of unlocked vehicles is also the row of the next one.
  return Hub().ReturnPlayerMoneyCheck(NearestRow(rows, Count(Record().unlocked_Vehicle)).vehicle_open_price,
                                      false);
}

}  // namespace gorvik
