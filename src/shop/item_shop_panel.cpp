/*
 * Fills the shop's cards from table rows, without changing the player's record. Show writes the
 * title, price and signs of a package and leaves its goods to ShowGoods. ShowAsWeekly only
 * recolours and rewords the slots, so it has to run after Show, which would overwrite its work.
 */
#include "shop/item_shop_panel.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "shop/item_shop_manager.h"
#include "shop/pack_rules.h"

namespace gorvik {
namespace {

constexpr int kFreePackText = 290002;
constexpr int kBonusText = 233009;

std::string Times(int count) {
  return Format(GameManager::format_MultiCount, count);
}

}  // namespace

void ItemShopPanel::Show(const PackageRow& row, std::optional<int> bought) const {
  // The count needs both a `bought` value and a positive limit. One purchase out of three adds
  // (1/3) to the title.
  const bool limited = bought && row.buyable_count > 0;
  name->SetText(Tr(row.set_name) + (limited ? Format("({0}/{1})", *bought, row.buyable_count) : ""));
  sign->SetActive(row.hot_mark == kHotMark);
  newSign->SetActive(row.hot_mark == kNewMark);

  const bool isFree = row.buy_type == kFreeDailyPack;
  const bool taken = Record().otherData.dailyReward_1 == 1;
  panel->SetPicture(isFree ? freePanel : cashPanel);
  // A pack without a usable price reads 0 here, so a 0 on the card does not prove that it is on
  // sale.
  price->SetText(isFree ? Tr(kFreePackText) : ToText(PackPrice(row).value_or(0)));
  priceIcon->SetActive(!isFree);
  // A free pack shows either the cover or the notice, and a paid pack shows neither.
  unableBtn->SetActive(isFree && taken);
  notice->SetActive(isFree && !taken);
  ShowGoods(row);
}

void ItemShopPanel::ShowGoods(const PackageRow& row) const {
  int shown = 0;
  for (int index = 0; index < Count(slots); ++index) {
    const ItemShopSlot& slot = *slots[index];
    // The slots set the pace, so the row's lists need an entry for each slot of the card.
    slot.SetActive(row.goods_id[index] != kNone);
    if (!slot.activeSelf()) continue;
    ++shown;
    const int count = row.goods_count[index];
    slot.panel->color = row.buy_type == kFreeDailyPack ? slot.freeColor : slot.cashColor;
    slot.autoIcon->SetActive(row.looping_icon[index] == 1);
    slot.count->SetText(count == kNone ? Tr(row.goods_text[index]) : Times(count));
    slot.icon->SetPicture(ItemShopManager::ReturnIcon(row.goods_id[index]));
  }
  // The picture of the whole set appears only with two or more goods.
  icon->SetActive(shown > 1);
  DataManager::LoadSpriteAsync(row.set_img, *icon);
}

void ItemShopPanel::ShowAsWeekly(const PackageRow& row) const {
  for (int index = 0; index < Count(slots); ++index) {
    const ItemShopSlot& slot = *slots[index];
    slot.panel->color = index == 0 ? slot.cashColor : slot.bonusColor;
    // Goods without a count keep the text that ShowGoods gave them.
    if (index > 0 && row.goods_count[index] != kNone)
      slot.count->SetText(Tr(kBonusText, row.goods_count[index]));
  }
}

void GemShopPanel::Show(const Shops2::Shop2& row) const {
  name->SetText(Tr(row.name));
  icon->SetPicture(ItemShopManager::ReturnIcon(row.goods_id));
  count->SetText(row.goods_id == kNone ? "" : Times(row.goods_count));
  priceGem->SetText(ToText(row.price_dia));
}

}  // namespace gorvik
