#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/shop_tables.h"
#include "engine/ui.h"

namespace gorvik {

// One kind of goods on a card.
class ItemShopSlot : public Component {
 public:
  Image* icon = nullptr;
  Text* count = nullptr;
  // Marks what is owned for good.
  Node* autoIcon = nullptr;
  Image* panel = nullptr;
  Color freeColor;
  Color cashColor;
  Color bonusColor;
};

// The card of a package.
class ItemShopPanel : public Component {
 public:
  // With `bought`, the title tells how much of a purchase limit is used.
  void Show(const PackageRow& row, std::optional<int> bought) const;
  // Presents everything after the first goods as a bonus.
  void ShowAsWeekly(const PackageRow& row) const;

  Text* name = nullptr;
  Text* price = nullptr;
  Node* priceIcon = nullptr;
  Button* myBtn = nullptr;
  Node* itemSlot = nullptr;
  std::vector<ItemShopSlot*> slots;
  Image* icon = nullptr;
  Node* sign = nullptr;
  Node* newSign = nullptr;
  // Covers the button once the day's free item is taken.
  Node* unableBtn = nullptr;
  Node* notice = nullptr;
  Image* panel = nullptr;
  const Picture* freePanel = nullptr;
  const Picture* cashPanel = nullptr;

 private:
  void ShowGoods(const PackageRow& row) const;
};

// The card of one row of the diamond shop.
class GemShopPanel : public Component {
 public:
  void Show(const Shops2::Shop2& row) const;

  Text* name = nullptr;
  Image* icon = nullptr;
  Text* count = nullptr;
  Text* priceGem = nullptr;
  Button* myBtn = nullptr;
};

// One line of the grant popup.
class ShopRewardBox : public Component {
 public:
  static constexpr const char* kPoolKey = "Shop_Reward";

  Image* icon = nullptr;
  Text* count = nullptr;
  Node* autoIcon = nullptr;
};

}  // namespace gorvik
