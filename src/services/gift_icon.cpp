/*
 * Turns a goods id into a picture key by trying a fixed table, then the foot rows, then the
 * guardian rows. An id found in none of them gets the coin picture, so the caller has no failure
 * to handle.
 */
#include "services/gift_icon.h"

#include <map>

#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"

namespace gorvik {

std::string GiftIcon(int goodsId) {
  // Built on the first call and kept for later ones.
  static const std::map<int, std::string> kIcons = {
      {goods::kGem, "item_luby1"},
      {goods::kGuardianTicket, "item_gachaG1"},
      {goods::kFootTicket, "item_gachaP1"},
      {goods::kArtifactTicket, "item_gachaA1"},
      {goods::kHeart, "item_heart1"},
      {goods::kJunk, "item_metal1"},
      {goods::kGum, "item_bone1"},
      {goods::kTongs, "item_tongs1"},
      {goods::kMagnet, "item_magnet1"},
      {goods::kToothpaste, "item_event_toothpaste1"},
      {goods::kStar, "item_event_star1"},
      {goods::kPhone, "item_event_phone1"},
      {goods::kSnakeToken, "item_rice1"},
      {goods::kRice, "item_event_rice1"},
      {goods::kBookToken, "item_worm1"},
      {goods::kBook, "item_event_book1"},
      {goods::kNoAds, "icon_skipad"},
      {goods::kSpawnBoost, "icon_auto_3"},
      {goods::kAutoSellBoost, "icon_auto_2"},
      {goods::kChargeBoost, "icon_auto_4"},
      {goods::kPowerBoost, "icon_power_1"},
      {goods::kCoinBoost, "icon_power_2"},
      {goods::kGuardianBoost, "icon_power_3"},
  };
  if (const auto known = kIcons.find(goodsId); known != kIcons.end()) return known->second;
  // A foot's key is its bare id and a guardian's has a prefix: 1203 gives "1203" as a foot and
  // "icon_1203" as a guardian. The foot rows win if both tables hold the id.
  if (FindRow(Data().foot.listfootRow, &Foots::Foot::id, goodsId)) return ToText(goodsId);
  if (FindRow(Data().guardian.listguardianRow, &Guardians::Guardian::id, goodsId))
    return "icon_" + ToText(goodsId);
  // kCoin has no entry in the table above, so it depends on this line too.
  return "item_coin1";
}

}  // namespace gorvik
