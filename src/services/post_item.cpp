/*
 * Shows one mail as a row and pays out its reward. SetPostItem keeps its own copy of the mail,
 * from which SetTime and GetPostReward work later, so the time left can be redrawn without the
 * list.
 */
#include "services/post_item.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "services/database_manager.h"
#include "services/gift_icon.h"
#include "services/time_watcher.h"

namespace gorvik {
namespace {

constexpr int kHoursLeftText = 280003;
constexpr int kMinutesLeftText = 1060300;
constexpr float kFlightSeconds = 0.2f;

}  // namespace

void PostItem::SetPostItem(const PostBox::Post& mail) {
  mail_ = mail;
  title->SetPlainText(mail.message);
  SetTime();
  // A count that cannot be read is shown as zero here, and GetPostReward then pays nothing.
  rewardCount->SetText("x" + Currency::ToCurrencyString(PostBox::ReturnCount(mail.count).value_or(0)));
  DataManager::LoadSpriteAsync(GiftIcon(mail.item_id), *icon);
}

void PostItem::SetTime() const {
  // An end that has passed counts as zero. From one hour up the text is in hours, below that in
  // minutes: 7200 seconds show as 2 hours, 1800 as 30 minutes.
  const double left = std::max(0.0, mail_.End().value_or(DateTime()) - TimeWatcher::inst->ReturnNow());
  descript->SetText(left >= DateTime::kSecondsPerHour
                        ? Tr(kHoursLeftText, ToInt(left / DateTime::kSecondsPerHour))
                        : Tr(kMinutesLeftText, ToInt(left / DateTime::kSecondsPerMinute)));
}

void PostItem::GetPostReward() const {
  const std::optional<double> count = PostBox::ReturnCount(mail_.count);
  if (!count) return;
  const GameManager& game = Hub();
  if (mail_.item_id == goods::kCoin) {
    // Only coins are rounded up, so 10.2 pays 11; other goods pass on the count as read.
    game.coinEffect->OnEffect(std::ceil(*count), node(), *game.coinOverEffectParent, kFlightSeconds);
  } else if (mail_.item_id == goods::kGem) {
    game.gemEffect->OnEffect(*count, node(), *game.coinOverEffectParent, kFlightSeconds);
  } else {
    DatabaseManager::GetPostReward(mail_.item_id, *count);
  }
}

}  // namespace gorvik
