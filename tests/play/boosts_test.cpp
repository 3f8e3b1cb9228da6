/*
 * Follows boosts from the video button to their end: the countdown shown, the doubled effect, the
 * return after a restart and what happens when a boost becomes owned. Auto mode, free tools, the
 * real-estate boost and the balloon each get their own test. Restart and Away let time pass
 * without play, while RemoveBuffTimer and direct writes to a timer cut a wait short. Remaining
 * times are checked against the test's clock with a few seconds of tolerance, because booting
 * takes time as well.
 */
#include "core/bubble_event.h"
#include "core/game_manager.h"
#include "data/goods_ids.h"
#include "play/play_test.h"
#include "progression/buff_manager.h"
#include "services/database_manager.h"
#include "services/reward_video_manager.h"

namespace gorvik {
namespace {

constexpr const char* kAutoButton = "autoSellBtn.myBtn";
constexpr const char* kBalloon = "BubbleEvent.myBtn";
// A fresh bin holds seventy to ninety of the first, lightest pieces, far below its weight limit, so auto mode
// first sells when the pile spills over, some 100 to 125 s in. Any change to the field moves that moment,
// even a trigger that nothing touches, because the pile then settles otherwise: wait well past it.
constexpr double kFirstAutoSale = 240;

BuffManager& Boosts() {
  return *Hub().buffManager;
}

// With this record a tap on a video button pays at once, so the tests that use it have no
// WatchVideo call.
void OwnNoAds(Player& record) {
  record.otherData.playerNoAds = 1;
  record.noAdsCheck = true;
}

using BoostsTest = PlayTest;

TEST_F(BoostsTest, ABoostSurvivesARestartAndRunsOutWhileAway) {
  BootToMainScreen();
  const double plainPower = Hub().ReturnPressPower(100);
  Tap("BuffManager.onPageBtn");
  TapWhenReady("rewardVideoManager.rvBtns[0].myBtn");
  WatchVideo();
  Wait(0.5);
  // Half a second into a boost of 1200 s, 1199.5 s are left: 19 whole minutes and 59 s, with the
  // fraction dropped.
  EXPECT_EQ(TextOf("rvBtns[0].countDown"), "19m 59s");
  const DateTime started = options.clock->UtcNow();

  Restart(100);
  EnterMainScreen();
  EXPECT_EQ(Hub().ReturnPressPower(100), 2 * plainPower);
  EXPECT_NEAR(Boosts().timer[slot::kPressPower], 1200 - (options.clock->UtcNow() - started), 3);

  // Some of the 1200 s has gone already, so another 1200 is certain to pass the end.
  Away(1200);
  Step();
  EXPECT_EQ(Hub().ReturnPressPower(100), plainPower);
  EXPECT_EQ(Record().otherData.buffStartTimeKey[slot::kPressPower], "");
}

TEST_F(BoostsTest, StoredStartsThatHavePassedOrMakeNoSenseEndQuietly) {
  BootToMainScreen([&](Player& record) {
    // One minute more than the boost's 20, so it must already be over at the boot; the text below
    // is no time at all and must not start a boost either.
    record.otherData.buffStartTimeKey[slot::kPressPower] = options.clock->UtcNow().AddMinutes(-21).ToText();
    record.otherData.buffStartTimeKey[slot::kAuto] = "soon";
  });
  EXPECT_THAT(Boosts().isBuffActive, testing::Each(false));
  EXPECT_THAT(Record().otherData.buffStartTimeKey, testing::Each(""));
}

TEST_F(BoostsTest, AutoModeEarnsWithNoTouchesPausesAndEndsWithItsBoost) {
  BootToMainScreen(OwnNoAds);
  Tap(kAutoButton);
  TapWhenReady("AutoSellVideoManager.rvBtns[0].myBtn");
  PressKey(Key::Back);
  EXPECT_EQ(Record().otherData.RVCount[8], 1);
  const double before = Record().money;
  // Nothing is touched from here on, so the money can only come from auto mode.
  WaitUntil([&] { return Record().money > before; }, kFirstAutoSale);

  // While the boost lasts, the button pauses and resumes; once it has run out, the same button
  // leads back to the page that offers it.
  Tap(kAutoButton);
  EXPECT_FALSE(Hub().onAutoMode || Hub().onAutoPressMode);
  EXPECT_TRUE(IsVisible("autoSellBtn.pauseBtn"));
  DatabaseManager::GetPostReward(goods::kCoinBoost, 1);
  EXPECT_FALSE(Hub().onAutoMode) << "another boost must not resume it";
  Tap(kAutoButton);
  EXPECT_TRUE(Hub().onAutoMode && Hub().onAutoPressMode);

  // Leaves a tenth of a second of the boost instead of waiting out its full length.
  Boosts().timer[slot::kAuto] = 0.1;
  Wait(0.2);
  EXPECT_FALSE(Hub().onAutoMode || Hub().onAutoPressMode || IsVisible("autoSellBtn.enable"));
  Tap(kAutoButton);
  Wait(0.4);
  EXPECT_TRUE(IsReachable("AutoSellVideoManager.rvBtns[0].myBtn"));
}

TEST_F(BoostsTest, OwnedAutoModeOutlivesTheChargeBoost) {
  BootToMainScreen([](Player& record) {
    OwnNoAds(record);
    record.otherData.playerAuto_Sell = 1;
  });
  Tap("AutoPowerIcon.myBtn");
  TapWhenReady("AutoSellVideoManager.rvBtns[1].myBtn");
  PressKey(Key::Back);
  EXPECT_EQ(Boosts().ReturnBuff(slot::kChargeSpeed), 2);

  // Ends the charge boost, whose factor falls from 2 to 1; auto mode came from the record, not
  // from that boost, and has to go on.
  Away(1200);
  Step();
  EXPECT_EQ(Boosts().ReturnBuff(slot::kChargeSpeed), 1);
  EXPECT_TRUE(Hub().onAutoMode && Hub().onAutoPressMode);
  const int presses = Record().checkCount;
  const double money = Record().money;
  // Both must grow: the press count shows that pressing goes on, the money that selling does.
  WaitUntil([&] { return Record().checkCount > presses && Record().money > money; }, kFirstAutoSale);
}

TEST_F(BoostsTest, ABoostThatBecomesOwnedDropsItsCountdownAndNeverEnds) {
  BootToMainScreen(OwnNoAds);
  Tap("BuffManager.onPageBtn");
  TapWhenReady("rewardVideoManager.rvBtns[1].myBtn");
  EXPECT_TRUE(IsVisible("rvBtns[2].locked"));
  EXPECT_FALSE(IsReachable("rewardVideoManager.rvBtns[2].myBtn"));

  DatabaseManager::GetPostReward(goods::kCoinBoost, 1);
  DatabaseManager::GetPostReward(goods::kGuardianBoost, 1);
  EXPECT_EQ(FindAll("autoSign").size(), 2U);
  EXPECT_FALSE(IsVisible("activatePanel") || IsVisible("rvBtns[2].locked"));
  // More than sixteen times the length of a timed boost, so one that still had a countdown would
  // be over.
  Away(20000);
  Step();
  EXPECT_EQ(Boosts().ReturnBuff(slot::kCoins), 2);
  EXPECT_EQ(Boosts().ReturnBuff(slot::kGuardian), 2);
}

TEST_F(BoostsTest, AFreeToolWaitsBetweenGiftsAndStopsAtTheDailyLimit) {
  const std::string magnets = "metalCollectVideoManager.rvBtns[1].myBtn";
  BootToMainScreen(OwnNoAds);
  // One of the day's three is already used, so the two gifts below leave "(1/3)" and then "(0/3)".
  Record().otherData.RVCount[RewardVideoManager::kMagnetRow] = 1;
  const double before = Record().magnet;
  Hub().metalCollectVideoManager->OpenPage();
  for (const char* left : {"(1/3)", "(0/3)"}) {
    TapWhenReady(magnets, 1);
    TapWhenReady("compleateBtn");
    EXPECT_EQ(TextOf("rvBtns[1].dailyCount"), left);
    EXPECT_FALSE(IsReachable(magnets));
    // Clears the wait between gifts. After the second gift the button stays out of reach even so,
    // which leaves the daily limit as the reason.
    Boosts().RemoveBuffTimer(300);
  }
  EXPECT_FALSE(IsReachable(magnets));
  EXPECT_EQ(Record().magnet, before + 2 * Data().common.SG_ad_magnet_count);
}

TEST_F(BoostsTest, TheRealEstateBoostAddsUpResumesAndOwesNothingAfterALongAbsence) {
  BootToMainScreen();
  // Each call adds 3600 s, so two give the 7200 that the countdown is measured from after the
  // restart.
  Boosts().AddBoosterTimer();
  Boosts().AddBoosterTimer();
  const DateTime extended = options.clock->UtcNow();
  Restart(600);
  EnterMainScreen();
  EXPECT_EQ(Boosts().ReturnBuildingBoost(), 2);
  EXPECT_NEAR(Boosts().buildingBoostTimer, 7200 - (options.clock->UtcNow() - extended), 3);

  // Takes off more than is left. The next boost must still start at a full 3600, with no debt
  // carried over.
  Boosts().RemoveBuffTimer(10000);
  EXPECT_EQ(Boosts().ReturnBuildingBoost(), 1);
  Boosts().AddBoosterTimer();
  EXPECT_EQ(Boosts().buildingBoostTimer, 3600);
  // Below a minute the seconds are rounded, so 59.6 gives "60s"; from a minute on the fraction is
  // dropped, so 61.7 gives "1m 1s".
  EXPECT_EQ(BuffManager::ConvertToMinutesAndSeconds(59.6), "60s");
  EXPECT_EQ(BuffManager::ConvertToMinutesAndSeconds(61.7), "1m 1s");
}

TEST_F(BoostsTest, TheBalloonWaitsForAClearScreenPaysAndKeepsToItsDailyLimit) {
  BootToMainScreen();
  Commons& common = Data().common;
  common.balloon_reward_interval = 2;
  common.balloon_reward_active_time = 4;
  common.balloon_reward_limit = 2;
  const double gems = Record().gem;
  Tap("BuffManager.onPageBtn");
  // Longer than the 2 s interval, so only the open page can be keeping the balloon away.
  Wait(3);
  EXPECT_FALSE(IsVisible(kBalloon));
  PressKey(Key::Back);

  // Each balloon leaves during its video, which must cost neither its reward nor the next balloon.
  for (int taken = 0; taken < 2; ++taken) {
    WaitUntilVisible(kBalloon, 5);
    // Uses up 2.5 of the balloon's 4 s, so that the rest runs out while the video plays.
    Wait(2.5);
    Tap(kBalloon);
    TapWhenReady("BubbleEvent.getRewardBtn");
    WatchVideo();
    EXPECT_EQ(BackStackDepth(), 0);
  }
  // Over twice the interval: a third balloon would have come by now if the limit of two did not
  // hold.
  Wait(5);
  EXPECT_EQ(Record().gem, gems + 2 * common.balloon_reward_dia);
  EXPECT_FALSE(IsVisible(kBalloon));
}

}  // namespace
}  // namespace gorvik
