#include "services/post_item.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "services/database_manager.h"
#include "services/time_watcher.h"

namespace gorvik {
namespace {

constexpr int kHoursLeftText = 280003;
constexpr int kMinutesLeftText = 1060300;
constexpr double kDaysKept = 7;
constexpr float kFlightSeconds = 0.2f;

std::string IconOf(int goodsId) {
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
  if (FindRow(Data().foot.listfootRow, &Foots::Foot::id, goodsId)) return ToText(goodsId);
  if (FindRow(Data().guardian.listguardianRow, &Guardians::Guardian::id, goodsId))
    return "icon_" + ToText(goodsId);
  return "item_coin1";
}

std::string TimeLeft(const std::string& sendDate) {
  const DateTime end = DateTime::TryParse(sendDate).value_or(DateTime()).AddDays(kDaysKept);
  const double left = std::max(0.0, end - TimeWatcher::inst->ReturnNow());
  if (left >= DateTime::kSecondsPerHour) return Tr(kHoursLeftText, ToInt(left / DateTime::kSecondsPerHour));
  return Tr(kMinutesLeftText, ToInt(left / DateTime::kSecondsPerMinute));
}

}  // namespace

void PostItem::SetPostItem(const PostBox::Post& mail) {
  mail_ = mail;
  title->SetPlainText(mail.message);
  descript->SetText(TimeLeft(mail.send_date));
  rewardCount->SetText("x" + ToFixedText(PostBox::ReturnCount(mail.count).value_or(0), 0));
  DataManager::LoadSpriteAsync(IconOf(mail.item_id), *icon);
}

void PostItem::GetPostReward() const {
  const std::optional<double> count = PostBox::ReturnCount(mail_.count);
  if (!count) return;
  const GameManager& game = Hub();
  if (mail_.item_id == goods::kCoin) {
    game.coinEffect->OnEffect(std::ceil(*count), node(), *game.coinOverEffectParent, kFlightSeconds);
  } else if (mail_.item_id == goods::kGem) {
    game.gemEffect->OnEffect(*count, node(), *game.coinOverEffectParent, kFlightSeconds);
  } else {
    DatabaseManager::GetPostReward(mail_.item_id, *count);
  }
}

}  // namespace gorvik
