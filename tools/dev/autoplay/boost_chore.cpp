/*
 * Watches videos to keep boosts running, and collects the offline income. Both pages of offers go
 * through the same loop, which judges each offer by the tables and the record and opens the page
 * only once an offer is wanted. Without the habit of watching videos the boosts are left alone,
 * while the offline income is still taken through its plain button.
 */
#include "core/auto_btn.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/bot.h"
#include "dev/autoplay/chores.h"
#include "engine/ui.h"
#include "progression/auto_power_icon.h"
#include "progression/buff_manager.h"
#include "progression/offline_reward_manager.h"
#include "services/reward_button.h"
#include "services/reward_video_manager.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {
namespace {

// The popup may come a moment after the return, when the clock has caught up.
constexpr double kSecondsToSettle = 3;

bool IsWanted(const Bot& bot, const RewardVideoManager::Offer& offer) {
  const bool comesWithPack = Data().ads.listadsRow[offer.row].cooltime == kNone;
  if (comesWithPack || !HasViewsLeft(offer) || Hub().buffManager->isBuffActive[offer.slot]) return false;
  // Auto mode presses too.
  return bot.habits.pressing || offer.slot == slot::kCoins;
}

void WatchOffers(Bot& bot, const RewardVideoManager& page, const Button& entry) {
  // A button and its offer share an index, so both lists must keep the same order.
  for (int index = 0; index < Count(page.rvBtns); ++index) {
    if (!IsWanted(bot, page.Offers()[index])) continue;
    // Asked again for each wanted offer, so the page is reopened if it has closed since the last
    // video.
    if (!page.popup->activeSelf()) bot.Tap(entry);
    bot.TapAndWatchVideo(*page.rvBtns[index]->myBtn);
  }
  bot.ReturnToField();
}

}  // namespace

bool HasViewsLeft(const RewardVideoManager::Offer& offer) {
  const int views = Data().ads.listadsRow[offer.row].daily_ads_count;
  // kNone stands for no daily limit. With a limit of 5, a count of 4 still passes and a count of 5
  // does not.
  return views == kNone || Record().otherData.RVCount[offer.row] < views;
}

void KeepBoostsRunning(Bot& bot) {
  if (!bot.habits.videos) return;
  const GameManager& hub = Hub();
  WatchOffers(bot, *hub.AutoSellVideoManager, *hub.autoPowerBtn->myBtn);
  WatchOffers(bot, *hub.rewardVideoManager, *hub.buffManager->onPageBtn->node().FindInParents<Button>());
  // Comes after both pages, so that a boost which has just begun can be put to use in the same
  // round.
  if (hub.buffManager->isBuffActive[slot::kAuto] && !hub.onAutoMode) bot.Tap(*hub.autoSellBtn->myBtn);
}

void TakeOfflineIncome(Bot& bot) {
  const OfflineRewardPopup& offer = *Hub().offlineRewardManager->rewardPoup;
  bot.game.Wait(kSecondsToSettle);
  if (!offer.popup->activeSelf()) return;
  if (bot.habits.videos) {
    bot.TapAndWatchVideo(*offer.getBonusReward);
  } else {
    bot.Tap(*offer.getReward);
  }
  // Returns only when the popup has gone, so that it does not cover what the bot touches next.
  bot.game.WaitUntil([&] { return !offer.popup->activeSelf(); });
}

}  // namespace gorvik::autoplay
