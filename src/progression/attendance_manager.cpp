/*
 * Runs an attendance calendar whose state lies in the save record, in the fields that its Rules
 * point to. OnStart rolls the calendar over when the stored midnight has passed, then redraws.
 * Tapping an open day leads through ClaimDay, and the repeat through OfferRepeat and a video, to
 * Pay, which gives the diamonds and redraws. The buttons are drawn from the record each time, so
 * the record must be changed before a redraw.
 */
#include "progression/attendance_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/daily_quest_manager.h"
#include "services/firebase_manager.h"
#include "services/time_watcher.h"
#include "ui/bottom_menu_manager.h"
#include "ui/burger_menu.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kDayText = 240002;
constexpr float kGemFlightSeconds = 0.2f;
constexpr double kPopupSeconds = 3;

// Gives a reference into the live record, so assigning to it changes the record at once; writing
// the record out is left to SaveData.
template <class Value>
Value& Stored(Value OtherData::*field) {
  return Record().otherData.*field;
}

void RedrawSideMenu() {
  Hub().bottomMenuManager->burgerMenu->CallNotice();
}

}  // namespace

void AttendanceManager::OnStart() {
  // An empty time marks a calendar that was never started. Its firstTime stays 1 until the first
  // rollover after a claim.
  if (Stored(rules_.lastRewardTime).empty()) {
    Stored(rules_.firstTime) = 1;
    SaveLastRewardTime();
  }
  CheckAndGiveDailyReward();
}

void AttendanceManager::CheckAndGiveDailyReward() {
  if (TimeChecker()) {
    RollOver();
  } else {
    Hub().dailyQuestManager->LoadData();
  }
  SetDailyRewardButtons();
  RedrawSideMenu();
}

bool AttendanceManager::TimeChecker() const {
  const auto midnight = DateTime::TryParse(Stored(rules_.nextRewardTime));
  // A missing or unreadable midnight counts as passed, so a new record rolls over at once and gets
  // a proper one.
  return !midnight || TimeWatcher::inst->ReturnNow() > *midnight;
}

void AttendanceManager::RollOver() const {
  if (rules_.resetsTheDay) Hub().dailyQuestManager->ResetData();
  // Unclaimed, the calendar stays where it is: a dailyCount of 2 becomes 3 after a claim and is
  // still 2 without one.
  if (Stored(rules_.getDayReward) == 1) {
    int& day = Stored(rules_.dailyCount);
    Stored(rules_.firstTime) = 0;
    // Adding in double keeps a count at the top of the int range from overflowing in the sum.
    day = ToInt(day + 1.0);
    // With seven buttons, claiming day 6 brings the count to 7, which starts a repeating calendar
    // again at 0. One that does not repeat stays at 7, past its last button, with nothing more to
    // claim.
    if (rules_.repeats && day >= Count(rewardButtons)) ResetDailyCount();
  }
  Stored(rules_.getDayReward) = 0;
  Stored(rules_.dailyRewardVideoCheck) = 0;
  Record().otherData.dailyReward_1 = 0;
  SetNextDay();
  // Last of all, so that no stored record has moved on a day and still holds the old midnight.
  SaveLastRewardTime();
}

// The marks must go together with the count, or the days of the new round would show as taken
// already.
void AttendanceManager::ResetDailyCount() const {
  Stored(rules_.dailyCount) = 0;
  std::ranges::fill(Stored(rules_.dailyRewardCheck), 0);
}

void AttendanceManager::SetNextDay() const {
  // Counted from the present and not from the old midnight, so an absence of several days costs a
  // single rollover. At 15:40 on the 3rd this gives the start of the 4th.
  Stored(rules_.nextRewardTime) = TimeWatcher::inst->ReturnNow().Date().AddDays(1).ToText();
}

void AttendanceManager::SaveLastRewardTime() const {
  Stored(rules_.lastRewardTime) = TimeWatcher::inst->ReturnNow().ToText();
  Data().SaveData();
}

void AttendanceManager::OpenPage() {
  SetDailyRewardButtons();
  dailyCheckPage->SetActive(true);
  Hub().bottomMenuManager->grayback->SetActive(true);
  RedrawSideMenu();
  Hub().SetUIBoolean([this] { ExitPage(); });
}

void AttendanceManager::ExitPage() {
  Hub().SetVolume(false);
  Hub().PopSound(clip::kClick);
  Hub().PopBackStack();
  dailyCheckPage->SetActive(false);
  Hub().bottomMenuManager->grayback->SetActive(false);
}

bool AttendanceManager::ReturnDailyState() const {
  return Stored(rules_.getDayReward) == 0;
}

bool AttendanceManager::ReturnDailyADState() const {
  return !ReturnDailyState() && Stored(rules_.dailyRewardVideoCheck) == 0;
}

void AttendanceManager::NoticeCheck() const {
  if (Record().otherData.tutorialCompleate == 1) RedrawSideMenu();
}

int AttendanceManager::DiamondsOf(int day) const {
  const int lastDay = Count(rewardButtons) - 1;
  // Days past the end pay as the last one does: with seven buttons and a first row of 100, day 9
  // looks up row 106.
  return NearestRow(Data().common.listcommonRow, rules_.firstRewardRow + std::min(day, lastDay)).value;
}

void AttendanceManager::SetDailyRewardButtons() {
  for (int day = 0; day < Count(rewardButtons); ++day) {
    // With a dailyCount of 2 and marks 1, 1, 0, days 0 and 1 are taken, day 2 can be claimed and
    // day 3 is not reached.
    const bool reached = day <= Stored(rules_.dailyCount);
    const bool taken = reached && EntryOrZero(Stored(rules_.dailyRewardCheck), day) == 1;
    const bool claimable = reached && !taken;
    const DailyRewardButton& button = *rewardButtons[day];
    button.dayCount->SetText(Tr(kDayText, day + 1));
    button.rewardCount->SetText(ToText(DiamondsOf(day)));
    button.myBtn->SetActive(!taken);
    button.checker->SetActive(taken);
    button.unable->SetActive(!claimable);
    button.activeShine->SetActive(claimable);
    button.notice->SetActive(claimable);
    // The buttons are redrawn many times, and a listener left from an earlier redraw would pay the
    // same day twice on one tap.
    button.myBtn->onClick.RemoveAllListeners();
    if (claimable) button.myBtn->onClick.AddListener([this, day] { ClaimDay(day); });
  }
  SetRewardBtn();
}

void AttendanceManager::SetRewardBtn() {
  const bool offered = !ReturnDailyState();
  const bool open = ReturnDailyADState();
  const bool noAds = Record().otherData.playerNoAds == 1;
  // Hidden once today's day is taken, and also when a calendar that does not repeat has run out of
  // days.
  hint->SetActive(!offered && Stored(rules_.dailyCount) < Count(rewardButtons));
  oneMoreRewardButton->SetActive(offered);
  oneMoreRewardButton->onClick.SetListener([this] { OfferRepeat(); });
  unableGetPopup->SetActive(offered && !open);
  unableGetCheck->SetActive(offered && !open);
  notice->SetActive(open && noAds);
  adNotice->SetActive(open && !noAds);
}

// Both marks are set before Pay, whose redraw reads them: it takes the listener off this day and
// brings up the repeat button.
void AttendanceManager::ClaimDay(int day) {
  Stored(rules_.getDayReward) = 1;
  Stored(rules_.dailyRewardCheck).at(day) = 1;
  Pay(day, rewardButtons[day]->node(), rules_.claimLabel);
}

void AttendanceManager::OfferRepeat() {
  Hub().PopSound(clip::kClick);
  if (!ReturnDailyADState()) return;
  // The day is fixed at the tap, because dailyCount may move on while the video plays; the repeat
  // pays for the day it was offered for.
  const auto repeat = [this, day = Stored(rules_.dailyCount)] {
    // A video that ran past midnight does not use up the new day's repeat.
    if (!ReturnDailyState()) Stored(rules_.dailyRewardVideoCheck) = 1;
    Pay(day, oneMoreRewardButton->node(), rules_.repeatLabel);
  };
  Hub().RewardEvent(repeat, "출석");
}

void AttendanceManager::Pay(int day, const Node& from, const char* label) {
  GameManager& hub = Hub();
  hub.PopSound(clip::kReward);
  hub.gemEffect->OnEffect(DiamondsOf(day), from, *hub.coinOverEffectParent, kGemFlightSeconds);
  FirebaseManager::EventLog("dia_get", "id", label);
  getPopup->SetActive(true);
  // The earlier countdown has to stop, or a second reward two seconds after the first would lose
  // its popup after one second instead of three.
  hidingPopup_.Stop();
  hidingPopup_ = After(kPopupSeconds, [this] { getPopup->SetActive(false); });
  SetDailyRewardButtons();
  NoticeCheck();
}

}  // namespace gorvik
