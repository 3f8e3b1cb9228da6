/*
 * Drives the clock of the daily quests and holds the reset for a new day. Each tick counts play
 * time, saves the counters, asks the daily attendance whether the day has turned and refreshes the
 * countdowns. When it has turned, both attendance managers are started again and the quest page is
 * redrawn. The reset clears the daily limits, tops up event tokens, begins a week if one is due
 * and reloads the counters through the record.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/drawing/text.h"
#include "engine/numbers.h"
#include "events/christmas_event_shop.h"
#include "events/swipe_merge_game_manager.h"
#include "progression/daily_manager.h"
#include "progression/daily_quest_manager.h"
#include "progression/event_daily_manager.h"
#include "services/reward_video_manager.h"
#include "services/time_watcher.h"
#include "shop/gatcha_manager.h"
#include "shop/item_shop_manager.h"
#include "ui/time_text.h"

namespace gorvik {
namespace {

constexpr int kRestockCountdownText = 700114;
constexpr double kFirstTickSeconds = 2;
constexpr int kDailyFreeDrawKinds = 3;
constexpr int kDailyTimeJumps = 4;
constexpr int kDaysPerWeek = 7;

// A Monday gives the one a week later.
DateTime CalculateNextMonday(DateTime day) {
  const DateTime tomorrow = day.Date().AddDays(1);
  // With Monday as 1, a Sunday has a Monday as tomorrow, and (8 - 1) % 7 adds no days. From a
  // Monday, tomorrow is a Tuesday, and (8 - 2) % 7 adds six.
  return tomorrow.AddDays((kDaysPerWeek + 1 - static_cast<int>(tomorrow.DayOfWeek())) % kDaysPerWeek);
}

void ClearDailyLimits(OtherData& other) {
  other.dailyReward_1 = 0;
  // Clears the first three entries only, so the container must hold at least that many.
  std::fill_n(other.FreeGacha.begin(), kDailyFreeDrawKinds, 0);
  std::ranges::fill(other.RVCount, 0);
  std::ranges::fill(other.GetDailyMissionReward, 0);
  other.dailyMinuteJump = kDailyTimeJumps;
  other.dailyBubbleCnt = 0;
  other.diaDropDailyLimit = 0;
  other.rerollCnt = 0;
  // Sized from the shop table each time, so the flags match its rows even if their number has
  // changed.
  other.eventBuyCheck.assign(Data().eventsShop.listeventshopRow.size(), false);
  other.playCnt = other.playCntSuika = other.playCntSnake = other.playCntBook = 0;
  other.rvPlayCnt = other.rvPlayCntSuika = other.rvPlayCntSnake = other.rvPlayCntBook = 0;
}

void TopUpEventTokens(Player& record) {
  const Commons& common = Data().common;
  // Only a stock below the minimum is raised: with a minimum of 5, 2 becomes 5 and 8 stays 8.
  record.heart_2048 = std::max(record.heart_2048, common.EVENT_initial_heart_count);
  record.star_Suika = std::max(record.star_Suika, common.EVENT2_initial_star_count);
  record.token_Snake = std::max(record.token_Snake, common.EVENT4_initial_rice_count);
  record.token_Book = std::max(record.token_Book, common.EVENT5_initial_bookworm_count);
  Hub().SetPlayerHeart();
  Hub().SetPlayerStar();
  Hub().SetPlayerSnakeToken();
  Hub().SetPlayerBookToken();
}

bool CheckMonday() {
  return TimeWatcher::inst->ReturnNow().DayOfWeek() == Weekday::Monday;
}

// A week begins with a save's first day and with every Monday that is played.
void WeeklyCheck(OtherData& other) {
  if (!other.LastRewardDate.empty() && !CheckMonday()) return;
  const DateTime now = TimeWatcher::inst->ReturnNow();
  other.LastRewardDate = now.ToText();
  other.NextRewardDate = CalculateNextMonday(now).ToText();
  // The list keeps its length; only the flags are cleared.
  other.weeklyCheck.assign(other.weeklyCheck.size(), false);
}

}  // namespace

void DailyQuestManager::ResetData() {
  GameManager& hub = Hub();
  OtherData& other = Record().otherData;
  ClearDailyLimits(other);
  TopUpEventTokens(Record());
  WeeklyCheck(other);
  // The fresh counters go into the record first, because LoadData reads them from there and
  // replaces those in memory.
  other.DailyQuestData = DailyMissionChecker().ToJson();
  LoadData();

  hub.rewardVideoManager->UpdateContent();
  // The dot of the free item must light up even when the day turns during the start-up.
  hub.itemShopManager->UpdatePage();
  // The limits above are reset in any case; only these two redraws depend on loading being
  // complete.
  if (!hub.loadCompleate) return;
  hub.swipeMergeGameManager->christmasEventShop->UpdatePage();
  hub.itemShopManager->UpdatePage3();
}

Sequence DailyQuestManager::Tick() {
  co_await Wait(kFirstTickSeconds);
  for (;;) {
    // Normal and bonus quests have separate play-time counters, and each gains one second per
    // tick.
    CheckQuest("105", 1);
    CheckQuest("205", 1);
    // This also stores what other calls of CheckQuest have counted since the last tick.
    SaveData();
    if (Hub().dailyManager->TimeChecker()) RollOver();
    ShowCountdowns();
    Hub().gachaManager->SetGachaTimer();
    co_await Wait(1);
  }
}

void DailyQuestManager::RollOver() {
  Hub().dailyManager->OnStart();
  Hub().e_dailyManager->OnStart();
  UpdateAllQuest();
  NoticeSetter();
}

void DailyQuestManager::ShowCountdowns() const {
  const DateTime now = TimeWatcher::inst->ReturnNow();
  // A time that cannot be read falls back to now, so the countdown shows zero.
  const DateTime midnight = DateTime::TryParse(Record().otherData.nextRewardTime).value_or(now);
  const int left = std::max(ToInt(midnight - now), 0);
  const int hours = left / DateTime::kSecondsPerHour;
  // With 3725 seconds left, hours is 1 and minutes is 2; the shop's text leaves out the remaining
  // 5 seconds.
  const int minutes = left % DateTime::kSecondsPerHour / DateTime::kSecondsPerMinute;
  timerText->SetText(HoursMinutesSeconds(left));
  Hub().swipeMergeGameManager->christmasEventShop->SetTimer(
      Tr(kRestockCountdownText, Format("{0:D2}", hours), Format("{0:D2}", minutes)));
  Hub().itemShopManager->ReturnTimer(static_cast<float>(CalculateNextMonday(now) - now));
}

}  // namespace gorvik
