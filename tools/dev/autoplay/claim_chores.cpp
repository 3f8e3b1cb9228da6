/*
 * Collects the rewards that lie ready. Each chore first asks the game's state whether there is
 * something to claim, and touches nothing if there is not. Pages are opened inside the loops, at
 * the first reward that needs them, and are left open at the end. Rewards that cost a video are
 * passed over by a bot that does not watch any.
 */
#include <algorithm>

#include "core/bubble_event.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/bot.h"
#include "dev/autoplay/chores.h"
#include "engine/ui.h"
#include "progression/daily_manager.h"
#include "progression/daily_quest_manager.h"
#include "progression/level_up_reward.h"
#include "progression/mission_manager.h"
#include "research/ency_panel.h"
#include "research/encyclopedia_manager.h"
#include "research/sell_price_infinite_scroll.h"
#include "ui/burger_menu.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {

void ClaimMission(Bot& bot) {
  const MissionManager& missions = *Hub().missionManager;
  if (missions.notice->activeInHierarchy()) bot.Tap(*missions.myBtn);
}

void ClaimLevelRewards(Bot& bot) {
  if (!LevelUpReward::IsClaimable()) return;
  bot.Tap(*Hub().onInfoBtn);
  // The check above vouches for the first tap. After that the state is asked again each time, so
  // rewards for several levels are taken in one visit.
  do bot.Tap(*Hub().levelUpReward->upgradeTrigger);
  while (LevelUpReward::IsClaimable());
}

void ClaimAttendance(Bot& bot) {
  const DailyManager& calendar = *Hub().dailyManager;
  if (!calendar.ReturnDailyState()) return;
  bot.Tap(*Menu().burgerMenu->myBtn);
  bot.Tap(*Menu().burgerMenu->dailyBtn);
  // The count of days already claimed is the index of today's button: with a count of 2, the third
  // is tapped. A count beyond the last button makes at() throw.
  bot.Tap(*calendar.rewardButtons.at(Record().otherData.dailyCount)->myBtn);
  if (bot.habits.videos) bot.TapAndWatchVideo(*calendar.oneMoreRewardButton);
}

void ClaimDailyQuests(Bot& bot) {
  const DailyQuestManager& quests = *Hub().dailyQuestManager;
  const auto isClaimable = [&](const DailyMission& row) {
    return quests.ProgressOf(row).IsClaimable() && (bot.habits.videos || row.ad_mission == quest::kNormal);
  };
  for (const DailyMission& row : Data().dailyMission.listdaliymissionRow) {
    if (!isClaimable(row)) continue;
    if (!quests.popup->activeSelf()) bot.Tap(*quests.notice->FindInParents<Button>());
    // Looked up by id, so the popup may list its items in another order than the table. It relies
    // on an item being there for each claimable row.
    const DailyQuestItem& item = **std::ranges::find(quests.items, row.id, &DailyQuestItem::id);
    if (row.ad_mission == quest::kNormal) {
      bot.Tap(*item.getRewardBtn);
    } else {
      bot.TapAndWatchVideo(*item.rewardVideoBtn);
    }
  }
}

void ClaimSaleRecords(Bot& bot) {
  const auto& goals = Data().record.listrecordRow;
  const SellPriceInfiniteScroll& list = *Menu().sellPriceInfiniteScroll;
  // Stops at the first goal above the best sale, so the goals must rise from row to row. With
  // goals of 100, 500 and 2000 and a best sale of 800, rows 0 and 1 are looked at.
  for (int row = 0; row < Count(goals) && goals[row].goal_price <= Record().maximumSellPrice; ++row) {
    // A value above zero marks a reward that has been taken.
    if (Record().otherData.weightClearReward.at(row) > 0) continue;
    if (!list.scroll->activeInHierarchy()) {
      bot.OpenPage(BottomMenuManager::kVehiclePage);
      bot.Tap(*Menu().sellPriceBtn);
    }
    // The scroll has to come first, since the box is looked up by its row in a list that recycles
    // its boxes.
    bot.ScrollToRow(list, row);
    bot.Tap(*list.ReturnBox(row)->getBtn);
  }
}

void ClaimCollections(Bot& bot) {
  const EncyclopediaManager& book = *Hub().encyclopediaManager;
  // The book is left alone until a second theme is unlocked.
  if (Count(Record().unlocked_Theme) < 2) return;
  for (const SetKind kind : {SetKind::Trash, SetKind::Bin}) {
    const EncyInfiniteScroll& list =
        kind == SetKind::Trash ? *book.encyInfiniteScroll : *book.encyInfiniteScrollBin;
    for (int set = 0; set < CountSets(kind); ++set) {
      if (!ReadSet(kind, set).IsClaimable()) continue;
      if (!book.popup->activeSelf()) bot.OpenFromTechHub(*Menu().collectionBtn);
      if (!list.scroll->activeInHierarchy()) bot.Tap(*book.notice_Bin->FindInParents<Button>());
      bot.ScrollToRow(list, set);
      bot.Tap(*list.ReturnBox(set)->upgradeBtn);
    }
  }
}

void CatchBalloon(Bot& bot) {
  const BubbleEvent& balloon = *Hub().bubbleEvent;
  if (!bot.habits.videos || !bot.Reaches(balloon.myBtn->node())) return;
  // Tapped where it is at this moment. Bot::Tap would first wait for it to slow down, and could
  // scroll or dismiss on the way.
  bot.game.Tap(CanvasToPixels(balloon.myBtn->node().WorldRect().Center()));
  // The tap may miss or open nothing, so the video is only watched if the popup is really there.
  if (balloon.popup->activeSelf()) bot.TapAndWatchVideo(*balloon.getRewardBtn);
}

}  // namespace gorvik::autoplay
