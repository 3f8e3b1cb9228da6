#pragma once

#include <string>

#include "core/scene_classes.h"
#include "data/tables/progression_tables.h"
#include "engine/component.h"

namespace gorvik {

using DailyMission = DailyMissions::DailyMission;

// How far a quest has come today. Play time is counted in seconds.
struct QuestProgress {
  int count = 0;
  int goal = 0;
  bool claimed = false;

  bool IsComplete() const { return count >= goal; }
  bool IsClaimable() const { return IsComplete() && !claimed; }
};

// One row of the daily-quest page.
class DailyQuestItem : public Component {
 public:
  static constexpr const char* kPoolKey = "DailyQuestItem";

  static std::string IconKey(const DailyMission& row);

  void SetPanel(const DailyMission& row);
  // The reward waits, and takes no video.
  bool ReturnNoticeCheck() const;
  // The reward waits.
  bool ReturnRVNoticeCheck() const { return claimable_; }

  Text* title = nullptr;
  Text* count = nullptr;
  Text* rewardCount = nullptr;
  Image* fillGauge = nullptr;
  Image* icon = nullptr;
  Button* getRewardBtn = nullptr;
  Button* rewardVideoBtn = nullptr;
  Node* clearMissionPanel = nullptr;
  Node* closeMission = nullptr;
  // Covers: over each button while the quest is unfinished, and over both once it is claimed.
  Node* unalbeBtn = nullptr;
  Node* unalbeRewardBtn = nullptr;
  Node* buttonCloser = nullptr;
  Node* notice = nullptr;
  Node* adNotice = nullptr;
  Color titleColor;
  Color claimableTitleColor;

  int id = 0;

 private:
  void ShowProgress(const DailyMission& row, const QuestProgress& progress) const;
  void ClearPanelCheck(bool claimed) const;
  void ActiveNotice() const;
  void Pay(const DailyMission& row) const;

  bool isRV_ = false;
  bool claimable_ = false;
};

}  // namespace gorvik
