#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "progression/daily_mission_checker.h"
#include "progression/daily_quest_item.h"

namespace gorvik {

namespace quest {

// The values of ad_mission.
inline constexpr int kNormal = 1;
inline constexpr int kBonus = 2;

// A quest's type is its kind times a hundred plus the activity that it counts.
inline constexpr int kPlayTime = 5;
inline constexpr int kOtherQuests = 6;

inline int ActivityOf(const DailyMission& row) {
  return row.mission_type % 100;
}

}  // namespace quest

// The daily quests, the clock that counts play time and watches for midnight, and the daily reset.
class DailyQuestManager : public Component {
 public:
  // Makes the rows, once.
  void SetPage();
  void OnPage();
  void ExitPage();

  // Advances a counter and redraws its rows, but neither their order nor the dots of the page's button.
  void CheckQuest(const std::string& key, int count);
  void UpdateAllQuest();
  void NoticeSetter();

  QuestProgress ProgressOf(const DailyMission& row) const;
  void MarkClaimed(const DailyMission& row);

  // Reads the counters from the save record and starts the clock if it is not running.
  void LoadData();
  // Gives back everything that is limited per day, and on Mondays the weekly packs.
  void ResetData();

  std::vector<DailyQuestItem*> items;
  Node* popup = nullptr;
  Node* contentsParent = nullptr;
  Node* notice = nullptr;
  Node* adNotice = nullptr;
  Text* timerText = nullptr;

 private:
  void SortData();
  void SaveData() const;
  Sequence Tick();
  void ShowCountdowns() const;
  void RollOver();

  // In the order of the page.
  std::vector<DailyMission> missions_;
  DailyMissionChecker missionChecker_;
  SequenceHandle tick_;
};

}  // namespace gorvik
