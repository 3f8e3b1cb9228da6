#pragma once

#include <string>
#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

struct OtherData;

// One day of an attendance page.
class DailyRewardButton : public Component {
 public:
  Text* dayCount = nullptr;
  Text* rewardCount = nullptr;
  Image* icon = nullptr;
  Button* myBtn = nullptr;
  Node* activeShine = nullptr;
  Node* checker = nullptr;
  Node* unable = nullptr;
  Node* notice = nullptr;
};

// A calendar that pays diamonds for one day after another, and each day's once more for a video. It moves on
// only after a day that was claimed, so missing one costs nothing.
class AttendanceManager : public Component {
 public:
  // What tells one calendar from another.
  struct Rules {
    // Its fields of the save record.
    int OtherData::*firstTime;
    int OtherData::*dailyCount;
    std::vector<int> OtherData::*dailyRewardCheck;
    int OtherData::*getDayReward;
    int OtherData::*dailyRewardVideoCheck;
    std::string OtherData::*lastRewardTime;
    std::string OtherData::*nextRewardTime;

    // The row of the common table with the first day's diamonds.
    int firstRewardRow;
    // The last day is followed by the first.
    bool repeats;
    // Its midnight is the game's, and brings the daily reset.
    bool resetsTheDay;
    const char* claimLabel;
    const char* repeatLabel;
  };

  explicit AttendanceManager(const Rules& rules) : rules_(rules) {}

  // Begins a new day if the stored one has ended. Called at the start and at every midnight.
  void OnStart();
  // The stored day has ended.
  bool TimeChecker() const;

  void OpenPage();
  void ExitPage();

  // Today's reward is still open; it is taken and its repeat is still open.
  bool ReturnDailyState() const;
  bool ReturnDailyADState() const;
  // Has the side menu redraw its dots, once the tutorial is over.
  void NoticeCheck() const;

  std::vector<DailyRewardButton*> rewardButtons;
  Button* oneMoreRewardButton = nullptr;
  Node* dailyCheckPage = nullptr;
  // Tells the player to tap the open day.
  Node* hint = nullptr;
  Node* getPopup = nullptr;
  // Over the repeat button once the repeat is taken.
  Node* unableGetPopup = nullptr;
  Node* unableGetCheck = nullptr;
  Node* notice = nullptr;
  Node* adNotice = nullptr;

 private:
  void CheckAndGiveDailyReward();
  void RollOver() const;
  void ResetDailyCount() const;
  void SetNextDay() const;
  void SaveLastRewardTime() const;
  int DiamondsOf(int day) const;
  void SetDailyRewardButtons();
  void SetRewardBtn();
  void ClaimDay(int day);
  void OfferRepeat();
  void Pay(int day, const Node& from, const char* label);

  Rules rules_;
  SequenceHandle hidingPopup_;
};

}  // namespace gorvik
