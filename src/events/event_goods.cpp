/*
 * Turns the event shop's own goods types into a picture, a title and a grant. Types in kItems
 * stand for a fixed goods id, while two bands of five types are resolved by OfferedEquipment
 * against what the player owns at that moment. Picture and Grant use the same lookup, so the piece
 * shown is the piece given as long as the newest owned piece has not changed in between.
 */
#include "events/event_goods.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/goods.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "progression/offline_reward_manager.h"

namespace gorvik::event_goods {
namespace {

constexpr int kCoinTitleText = 700118;

constexpr int kCoins = 101;
constexpr int kNewestGuardian = 301;
constexpr int kNewestFoot = 401;
constexpr int kEquipmentSteps = 5;
constexpr int kLowestNewestRow = 3;
constexpr int kFreeRestocks = 2;
constexpr double kSecondsOfIncome = 7200;

struct Item {
  int goodsType;
  int goodsId;
  const char* picture;
};

constexpr Item kItems[] = {
    {kCoins, goods::kCoin, "coin"},
    {201, goods::kMagnet, "magnet"},
    {202, goods::kTongs, "tongs"},
    {501, goods::kGuardianTicket, "ticket_guardian"},
    {502, goods::kFootTicket, "ticket_foot"},
    {503, goods::kArtifactTicket, "ticket_artifact"},
};

const Item* FindItem(int goodsType) {
  // Searches by the shop's type; a type that is not in the table gives null.
  const auto* item = std::ranges::find(kItems, goodsType, &Item::goodsType);
  return item == std::end(kItems) ? nullptr : item;
}

bool IsAmong(int goodsType, int newest) {
  // For 301 this accepts 301 to 305, and the distance from 301 is the number of rows to step down.
  return goodsType >= newest && goodsType < newest + kEquipmentSteps;
}

void GrantCoins() {
  GameManager& hub = Hub();
  // At 10 coins a second this is 72,000 coins before the bonus.
  const double coins =
      hub.ReturnCoinsWithBonus(hub.offlineRewardManager->ReturnOfflineRewardOneSecond() * kSecondsOfIncome);
  hub.ErrorPopup(Tr(kCoinsGainedText, Currency::ToCurrencyString(coins)));
  hub.AddPlayerMoney(coins, false, true);
}

}  // namespace

bool IsKnown(int goodsType) {
  return FindItem(goodsType) || IsAmong(goodsType, kNewestGuardian) || IsAmong(goodsType, kNewestFoot);
}

int OfferedRow(int newestOwnedRow, int stepsDown) {
  // Owning row 10, two steps down offers row 8. A player at row 1 is treated as being at row 3, so
  // step 0 offers row 3, and step 4 stops at row 0 instead of going negative.
  return std::max(0, std::max(newestOwnedRow, kLowestNewestRow) - stepsDown);
}

const EquipmentRow* OfferedEquipment(int goodsType) {
  if (IsAmong(goodsType, kNewestGuardian)) {
    // Steps are counted in table rows, so the id of the newest piece is first turned into its
    // index.
    const int newest = Data().guardian.ReturnIndex(Record().ReturnLastGuardian().id);
    return &NearestRow(Data().guardian.listguardianRow, OfferedRow(newest, goodsType - kNewestGuardian));
  }
  if (IsAmong(goodsType, kNewestFoot)) {
    const int newest = Data().foot.ReturnIndex(Record().ReturnLastFoot().id);
    return &NearestRow(Data().foot.listfootRow, OfferedRow(newest, goodsType - kNewestFoot));
  }
  return nullptr;
}

std::string Picture(int goodsType) {
  if (const EquipmentRow* piece = OfferedEquipment(goodsType)) {
    return IsAmong(goodsType, kNewestGuardian) ? "icon_" + piece->img_name : ToText(piece->id);
  }
  const Item* item = FindItem(goodsType);
  return item ? item->picture : "";
}

std::string Title(const Row& row) {
  return row.goods_type == kCoins ? Tr(kCoinTitleText, row.count)
                                  : Format(GameManager::format_MultiCount, row.count);
}

void Grant(const Row& row) {
  // Coins are in kItems as well, so they must be caught here before the general lookup would grant
  // them by row.count.
  if (row.goods_type == kCoins) return GrantCoins();
  // Equipment is granted as a single piece whatever row.count says. A type that matches nothing
  // grants nothing.
  if (const EquipmentRow* piece = OfferedEquipment(row.goods_type)) return GrantGoods(piece->id, 1);
  if (const Item* item = FindItem(row.goods_type)) GrantGoods(item->goodsId, row.count);
}

int RestockPrice(int restocksToday, int priceStep, int restocksAtFirstPrice) {
  if (restocksToday < kFreeRestocks) return 0;
  // With a step of 100 and a first-price count of 5, restocks 0 and 1 are free, counts 2 to 5 cost
  // 100, 6 costs 200 and 7 costs 300. The lower bound of 0 keeps the price from falling below one
  // step.
  return ToInt(priceStep * (1.0 + std::clamp(restocksToday - restocksAtFirstPrice, 0, restocksToday)));
}

}  // namespace gorvik::event_goods
