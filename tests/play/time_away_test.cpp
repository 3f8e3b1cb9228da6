/*
 * Lets time pass while the game is in the background or closed, and checks what it pays for that:
 * coins, timers and tongs. Away covers the first case and CloseFor or Restart the second, by
 * moving the device's clock. Time already paid must not be paid again, whether by impatient taps,
 * another start or a clock that was set back. Expected coins come from the game's own rate, which
 * has a test of its own with worked numbers.
 */
#include <cmath>

#include "core/game_manager.h"
#include "data/currency.h"
#include "dev/challenge_play.h"
#include "engine/drawing/text.h"
#include "engine/ui.h"
#include "events/metal_collect_manager.h"
#include "platform/platform.h"
#include "play/play_test.h"
#include "progression/collect_recharger.h"
#include "progression/offline_reward_manager.h"
#include "progression/time_stamp.h"
#include "services/time_watcher.h"

namespace gorvik {
namespace {

using testing::ElementsAre;

constexpr int kHoursText = 900017;
constexpr int kHoursAndMinutesText = 900018;

class TimeAwayTest : public PlayTest {
 protected:
  static OfflineRewardManager& Income() { return *Hub().offlineRewardManager; }
  static double CoinsFor(double seconds) {
    // Rounded up, as the payout is, so most comparisons can be exact.
    return std::ceil(Income().ReturnOfflineRewardOneSecond() * seconds);
  }
  static Preferences& Prefs() { return Platform::current().preferences; }

  // Returns what the button added to the player's money, measured once the popup has closed.
  double CoinsFrom(const std::string& button, bool video = false) {
    const double before = Record().money;
    TapWhenReady(button);
    if (video) WatchVideo();
    // The popup stays a moment, with its buttons spent: impatient taps must not pay again.
    const OfflineRewardPopup& popup = *Income().rewardPoup;
    for (; IsVisible("getReward"); Wait(0.25)) {
      for (Button* spent : {popup.getReward, popup.getBonusReward}) {
        EXPECT_FALSE(spent->interactable());
        // Taps by position, as a finger would, since the button no longer responds.
        Tap(CanvasToPixels(spent->node().position()));
      }
    }
    return Record().money - before;
  }

  void WaitUntilAbsenceIsCounted() {
    // The instance is tested first, as there may be none while the scenes change during a start.
    WaitUntil([] { return GameManager::instance && Income().isOn; });
  }

  // The seconds that the game's clock shows from a start on a whole second until the absence is counted.
  double BootAndTimeTheStart() {
    const DateTime launch = options.clock->UtcNow();
    // With the tutorial and its cut scene marked as done, the offer is not held back.
    // AbsencesAddUpUntilTakenAndAVideoTriplesThem shows that a tutorial does so.
    Start(
        [](Player& record) { record.otherData.tutorialCompleate = record.otherData.cutSceneCompleate = 1; });
    WaitUntilAbsenceIsCounted();
    return TimeWatcher::inst->nowNetworkTime - launch;
  }

  void CloseFor(double absence, double startSeconds) {
    const DateTime left = TimeWatcher::inst->nowNetworkTime;
    // The start itself takes time that counts as absence, so it is taken off. For 61 seconds and a
    // start of 3, the game opens 58 seconds after it was left. Subtracting the device's clock
    // turns that moment into the step by which the clock must advance.
    Restart(left.AddSeconds(absence - startSeconds) - options.clock->UtcNow());
    EnterMainScreen(false);
  }
};

// An absence, the part of it that is paid, and whether the game was closed or only in the
// background.
struct Absence {
  double seconds;
  double paidSeconds;
  bool closed;
};

class AbsenceTest : public TimeAwayTest, public testing::WithParamInterface<Absence> {};

TEST_P(AbsenceTest, IsPaidExactlyOnce) {
  const auto [seconds, paidSeconds, closed] = GetParam();
  const double startSeconds = BootAndTimeTheStart();
  EnterMainScreen();
  // This timer runs down by the time that is paid, not by the time that passed: after 10800
  // seconds it stands near 2800, because only 7200 count.
  Record().otherData.timers[0] = 10000;
  closed ? CloseFor(seconds, startSeconds) : Away(seconds);

  // Stops here on a mismatch, as the steps below need the popup.
  ASSERT_EQ(IsVisible("getReward"), paidSeconds > 0);
  EXPECT_NEAR(Record().otherData.timers[0], 10000 - paidSeconds, 5);
  if (paidSeconds > 0) {
    EXPECT_EQ(TextOf("totalTime"), paidSeconds == 61 ? Tr(kHoursAndMinutesText, 0, 1) : Tr(kHoursText, 2));
    EXPECT_EQ(TextOf("totalReward"), Currency::ToCurrencyString(CoinsFor(paidSeconds)));
    // After a restart the offer is part of the start, which is complete only once it has been
    // answered.
    EXPECT_EQ(Hub().isStartComplete, !closed);
    // Back does not dismiss the offer: the button still pays afterwards.
    PressKey(Key::Back);
    EXPECT_EQ(BackStackDepth(), 0);
    EXPECT_EQ(CoinsFrom("getReward"), CoinsFor(paidSeconds));
  }
  EXPECT_TRUE(Hub().isStartComplete);
  EXPECT_FALSE(Hub().backBtnLock);

  const double money = Record().money;
  // Saves the payment before the game is killed. The next start must find the absence settled.
  Data().SaveData();
  Kill();
  Start();
  WaitUntilAbsenceIsCounted();
  EXPECT_FALSE(Income().rewardPoup->activeSelf());
  EXPECT_EQ(Record().money, money);
}

// 60 seconds pay nothing and 61 are paid in full, while three hours are cut to two. The limits are
// the same for both ways of being away.
INSTANTIATE_TEST_SUITE_P(ByFocusAndByRestart, AbsenceTest,
                         testing::Values(Absence{60, 0, false}, Absence{61, 61, false},
                                         Absence{10800, 7200, false}, Absence{60, 0, true},
                                         Absence{61, 61, true}, Absence{10800, 7200, true}));

// Each session begins on the device's clock at this hour of a day, counted from the first.
struct Session {
  int day;
  int hour;
  int minute;
  // What its start pays for the time away, within the few seconds that the sessions before it lasted.
  double paidSeconds;
};

TEST_F(TimeAwayTest, ASetBackClockPaysNothingAndTimeAwayCountsFromTheLatestMomentSeen) {
  // The second session comes a day later and is paid the limit of 7200. The third has its clock
  // set back two days and gets nothing. The fourth is ten minutes past the second, the latest
  // moment seen, so it gets 600 rather than two days.
  const Session sessions[] = {{1, 4, 0, 0}, {2, 4, 0, 7200}, {0, 4, 30, 0}, {2, 4, 10, 600}};
  const DateTime dayOne = options.clock->UtcNow().Date();
  std::string nextMidnight;
  for (const auto& [day, hour, minute, paidSeconds] : sessions) {
    SCOPED_TRACE(Format("day {0} {1:D2}:{2:D2}", day, hour, minute));
    // Negative when the next session lies in the past, which sets the clock back.
    const double closed = dayOne.AddDays(day - 1).AddHours(hour).AddMinutes(minute) - options.clock->UtcNow();
    // Before the first round no game is running, so there is nothing to restart.
    const bool firstSession = HasQuit();
    if (firstSession) {
      options.clock->Advance(closed);
      BootToMainScreen();
    } else {
      Restart(closed);
      EnterMainScreen(false);
      WaitUntilAbsenceIsCounted();
      EXPECT_NEAR(100000 - Record().otherData.timers[0], paidSeconds, 60);
      // The tongs come back every few minutes, so a day paid again would bring them all.
      const int interval = Hub().tongRecharger->ReturnChargeTime();
      // With an interval of 300 seconds, a paid time of 600 allows 2 tongs, and one more for the
      // time the sessions lasted.
      EXPECT_LE(Record().tongs, std::ceil(paidSeconds / interval) + 1);
      // Nor does the day begin again, with its attendance, quests and restocks.
      if (!nextMidnight.empty()) EXPECT_EQ(Record().otherData.nextRewardTime, nextMidnight);
      nextMidnight = Record().otherData.nextRewardTime;
    }
    if (IsVisible("getReward")) TapWhenReady("getReward");
    Wait(3);
    // Sets the timer and the tongs to known values and saves them, so that the next session shows
    // only what its own start paid.
    Record().otherData.timers[0] = 100000;
    Record().tongs = 0;
    Data().SaveData();
  }

  // The same while the game waits in the background.
  Away(-2 * DateTime::kSecondsPerDay);
  EXPECT_FALSE(IsVisible("getReward"));
  // Back to the present and 600 seconds further: the two days were already counted before the
  // clock went back.
  Away(2 * DateTime::kSecondsPerDay + 600);
  EXPECT_NEAR(100000 - Record().otherData.timers[0], 600, 5);
}

TEST_F(TimeAwayTest, AbsencesAddUpUntilTakenAndAVideoTriplesThem) {
  BootToMainScreen();
  Away(100);
  Away(200);
  EXPECT_EQ(TextOf("totalTime"), Tr(kHoursAndMinutesText, 0, 5));
  // 100 and 200 seconds are offered together as 5 minutes. The video pays three times that, as for
  // 900 seconds.
  EXPECT_NEAR(CoinsFrom("getBonusReward", true), CoinsFor(900), 1);

  // An absence that begins while the popup is closing gets an offer of its own.
  Away(100);
  TapWhenReady("getReward");
  Away(200);
  // The old popup closes and the new one opens in this time. It offers the 200 seconds alone,
  // without the 100 already taken.
  Wait(2);
  EXPECT_EQ(CoinsFrom("getReward"), CoinsFor(200));

  Hub().onTutorial = true;
  Away(500);
  EXPECT_FALSE(IsVisible("getReward"));
}

TEST_F(TimeAwayTest, AnAbsenceDuringAChallengeLeavesItTheBackKey) {
  BootToMainScreen();
  StartChallenge(*this);
  Away(100);
  TapWhenReady("getReward");
  WaitUntilHidden("getReward");
  // The closed reward popup must not keep the key, which now asks whether to give up the
  // challenge.
  PressKey(Key::Back);
  EXPECT_TRUE(IsVisible("ChallengeModeManager.giveupPage"));
}

TEST_F(TimeAwayTest, TheRateFollowsTheTrashThatTheNewestBinTakes) {
  BootToMainScreen();
  Trashs::Trash& trash = Data().trash.listtrashRow[0];
  trash.w_initial_value = 16;
  trash.t_initial_value = 200;
  Data().common.offline_count_bin[1] = 4;
  Record().unlocked_Trash = {0};
  Record().unlocked_Bin = {0, 1};
  // 8 g a second for 4 seconds is 32 g, which sells for 64.
  EXPECT_NEAR(Income().ReturnOfflineRewardOneSecond(), 64.0 / 4 / 3, 1e-4);
  // The newest bin now refuses the only trash that is unlocked, so there is nothing to sell.
  Data().bin.listbinRow[1].ignore_trash_arr = {trash.id};
  EXPECT_EQ(Income().ReturnOfflineRewardOneSecond(), 0);
}

TEST_F(TimeAwayTest, OnlyTheFiveBestRatesOfSaleAreKept) {
  BootToMainScreen();
  const auto sell = [](double price, const std::string& lastSale) {
    Prefs().SetString("AvgTime", lastSale);
    Income().SetAverageIncome(price);
  };
  const DateTime now = TimeWatcher::inst->nowNetworkTime;
  Record().averageIncome = {5, 4, 3, 2, 1};
  // 25 coins in 10 seconds is a rate of 2.5, which pushes out the lowest, 1. The next sale, at
  // 0.5, is below all five and is dropped. The last one has no time between the sales, so it gives
  // no rate. The list ends up in rising order.
  sell(25, now.AddSeconds(-10).ToText());
  sell(5, now.AddSeconds(-10).ToText());
  sell(1000, now.ToText());
  EXPECT_THAT(Record().averageIncome, ElementsAre(2, 2.5, 3, 4, 5));

  // A stamp that cannot be read and one from the future both count as no time at all.
  for (const std::string& stamp : {std::string("yesterday"), now.AddDays(1).ToText()}) {
    Prefs().SetString("OfflineTime", stamp);
    EXPECT_EQ(SecondsSinceStamp("OfflineTime"), 0) << stamp;
  }
}

TEST_F(TimeAwayTest, TongsComeBackWhilePlayingAwayAndClosedUpToTheirCap) {
  BootToMainScreen([](Player& record) { record.tongs = 0; });
  const int interval = Hub().tongRecharger->ReturnChargeTime();
  // The steps below reach 4 tongs, which must lie under the cap for the counts to mean anything.
  ASSERT_GE(Hub().ReturnMaxTongs(), 5);
  const auto countdown = [] { return Hub().metalCollectManager->rechargerTimer->text(); };

  // Leaves 95 seconds to the next tong, shown as 01:35. After 94 of them away there is none yet,
  // and one more second brings it.
  Hub().tongRecharger->timeSinceLastIncrease = interval - 95;
  Wait(0.2);
  EXPECT_EQ(countdown(), "01:35");
  Away(94);
  EXPECT_EQ(Record().tongs, 0);
  Wait(1);
  EXPECT_EQ(Record().tongs, 1);

  // One and a half intervals give one tong and leave half an interval over. The restart adds one
  // and a half again, which makes two full intervals, so the count goes from 2 to 4 with almost
  // nothing left over.
  Away(interval * 1.5);
  EXPECT_EQ(Record().tongs, 2);
  Restart(interval * 1.5);
  WaitUntilAbsenceIsCounted();
  EXPECT_EQ(Record().tongs, 4);
  EXPECT_LT(Hub().tongRecharger->timeSinceLastIncrease, 15);

  // Far more intervals than the cap needs: the surplus is dropped, the time towards the next tong
  // returns to 0 and a text replaces the countdown.
  Away(interval * 100.5);
  Wait(0.2);
  EXPECT_EQ(Record().tongs, Hub().ReturnMaxTongs());
  EXPECT_EQ(Hub().tongRecharger->timeSinceLastIncrease, 0);
  EXPECT_EQ(countdown(), Tr(139002));
}

}  // namespace
}  // namespace gorvik
