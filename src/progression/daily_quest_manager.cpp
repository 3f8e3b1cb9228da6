/*
 * Runs the daily-quest page by pairing a sorted copy of the quest table with the row items, index
 * by index. Progress is not stored as such: it is worked out on demand from the counters, the goal
 * in the table and the claim flags in the record. A claim sets its flag, advances the counter for
 * finished quests, saves and redraws. The counters reflect the record only after LoadData.
 */
#include "progression/daily_quest_manager.h"

#include <algorithm>
#include <tuple>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/tables/row_search.h"
#include "engine/date_time.h"
#include "engine/numbers.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

int CountOtherQuests(int kind) {
  return static_cast<int>(
      std::ranges::count_if(Data().dailyMission.listdaliymissionRow, [&](const auto& row) {
        // The quest for finishing the others must not wait for itself: of seven rows of a kind
        // that include it, six count.
        return row.ad_mission == kind && quest::ActivityOf(row) != quest::kOtherQuests;
      }));
}

int ReturnNormalMissionCount() {
  return CountOtherQuests(quest::kNormal);
}

int ReturnBonusMissionCount() {
  return CountOtherQuests(quest::kBonus);
}

int GoalOf(const DailyMission& row) {
  switch (quest::ActivityOf(row)) {
    // The table gives play time in minutes but the clock counts seconds, so a goal of 10 becomes
    // 600.
    case quest::kPlayTime: return ToInt(static_cast<double>(row.goal) * DateTime::kSecondsPerMinute);
    case quest::kOtherQuests:
      return row.ad_mission == quest::kBonus ? ReturnBonusMissionCount() : ReturnNormalMissionCount();
    default: return row.goal;
  }
}

}  // namespace

void DailyQuestManager::SetPage() {
  missions_ = Data().dailyMission.listdaliymissionRow;
  // A second call finds the items already made and adds none.
  while (items.size() < missions_.size()) {
    auto& item = PoolManager::inst->GetPoolItem<DailyQuestItem>(DailyQuestItem::kPoolKey);
    item.HeldBy(*this, "items[" + ToText(items.size()) + "]");
    item.node().SetParent(*contentsParent);
    item.SetActive(true);
    items.push_back(&item);
  }
  UpdateAllQuest();
  NoticeSetter();
}

void DailyQuestManager::OnPage() {
  // CheckQuest leaves the order alone, so the rows are sorted when the page opens.
  UpdateAllQuest();
  NoticeSetter();
  ShowCountdowns();
  popup->SetActive(true);
  Hub().SetUIBoolean([this] { ExitPage(); });
}

void DailyQuestManager::ExitPage() {
  Hub().SetVolume(false);
  Hub().PopSound(clip::kClick);
  Hub().PopBackStack();
  UpdateAllQuest();
  NoticeSetter();
  popup->SetActive(false);
}

void DailyQuestManager::CheckQuest(const std::string& key, int count) {
  // The new count stays in memory until the next SaveData, which the clock calls with each tick.
  missionChecker_.Add(key, count);
  const int type = ParseInt(key);
  for (size_t i = 0; i < items.size(); ++i) {
    if (missions_[i].mission_type == type) items[i]->SetPanel(missions_[i]);
  }
}

// Claimable quests first, then open ones, then claimed ones.
void DailyQuestManager::SortData() {
  std::ranges::sort(missions_, {}, [this](const DailyMission& row) {
    const QuestProgress progress = ProgressOf(row);
    // False sorts before true, so claimable rows give (false, false), open ones (true, false) and
    // claimed ones (true, true). Equal rows follow kind, then id.
    return std::tuple(!progress.IsClaimable(), progress.claimed, row.ad_mission, row.id);
  });
}

void DailyQuestManager::UpdateAllQuest() {
  SortData();
  for (size_t i = 0; i < items.size(); ++i) items[i]->SetPanel(missions_[i]);
}

void DailyQuestManager::NoticeSetter() {
  const bool freeReward = std::ranges::any_of(items, &DailyQuestItem::ReturnNoticeCheck);
  notice->SetActive(freeReward);
  // The two dots are never lit together; a reward without a video takes precedence.
  adNotice->SetActive(!freeReward && std::ranges::any_of(items, &DailyQuestItem::ReturnRVNoticeCheck));
}

QuestProgress DailyQuestManager::ProgressOf(const DailyMission& row) const {
  return {.count = missionChecker_.Get(ToText(row.mission_type)),
          .goal = GoalOf(row),
          .claimed = EntryOrZero(Record().otherData.GetDailyMissionReward, row.id - 1) == 1};
}

void DailyQuestManager::MarkClaimed(const DailyMission& row) {
  // Ids start at 1, so quest 1 has flag 0.
  Record().otherData.GetDailyMissionReward.at(row.id - 1) = 1;
  // A quest counts as finished when it is claimed, not when its goal is reached.
  missionChecker_.Add(row.ad_mission == quest::kBonus ? "206" : "106", 1);
  // The mark must never be saved without its count, or the quest for finishing them all is lost for the day.
  SaveData();
  UpdateAllQuest();
  NoticeSetter();
}

void DailyQuestManager::LoadData() {
  missionChecker_ = DailyMissionChecker::FromJson(Record().otherData.DailyQuestData);
  // A second clock would count play time twice.
  if (!tick_.IsRunning()) tick_ = StartSequence(Tick());
}

void DailyQuestManager::SaveData() const {
  Record().otherData.DailyQuestData = missionChecker_.ToJson();
}

}  // namespace gorvik
