/*
 * Plays the game through its screens to check rewarded videos, unasked ads, the consent form and
 * the reminders. Each test boots with an edited player record, taps by button name, and compares
 * the game's state with what the outside services saw. Those services are reached through
 * Outside(), where their health can be changed in mid-play to imitate failures. Waits are in game
 * seconds, and several sit just below or above a time limit.
 */
#include "core/game_manager.h"
#include "dev/side_menu.h"
#include "events/challenge_mode_manager.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "play/play_test.h"
#include "progression/buff_manager.h"
#include "services/ad_manager.h"
#include "services/option_manager.h"

namespace gorvik {
namespace {

constexpr const char* kPressOffer = "rewardVideoManager.rvBtns[0].myBtn";
constexpr const char* kCardClose = "HouseAdCard.closeBtn";

// Looked up afresh on each call, because a restart replaces the platform and a kept reference
// would dangle.
StandIns& Outside() {
  return *Platform::current().standIns;
}

class AdsTest : public PlayTest {
 protected:
  void OpenPowerUps(const RecordEdit& edit = {}) {
    BootToMainScreen(edit);
    Tap("BuffManager.onPageBtn");
    Wait(0.4);
  }

  static bool IsRewarded() { return Hub().buffManager->isBuffActive[slot::kPressPower]; }
};

TEST_F(AdsTest, AWatchedVideoPaysOnceAndTheCoverBlocksASecondTap) {
  OpenPowerUps();
  // Discards the events of the boot, so that the later check sees only the ad's own.
  Outside().journal.TakeEvents();
  // Kept as a position, because the second tap must land on the same spot while the cover makes
  // the button unreachable.
  const Vec2 offer = Find(kPressOffer).Pixels().Center();
  Tap(offer);
  EXPECT_FALSE(IsReachable(kPressOffer));
  Tap(offer);
  // The back key must not close the page under the cover either; the depth of 1 below confirms it.
  PressKey(Key::Back);
  WatchVideo();
  Wait(1);

  EXPECT_TRUE(IsRewarded());
  EXPECT_FALSE(IsVisible(kCardClose));
  EXPECT_EQ(Record().otherData.RVCount[2], 1);
  EXPECT_THAT(Outside().journal.TakeEvents(),
              testing::ElementsAre(AnalyticsEvent{"ad_", "id", "압축기파워2배"}));
  EXPECT_EQ(BackStackDepth(), 1);
  EXPECT_FALSE(IsReachable(kPressOffer));
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingAndLeavesThePageAsItWas) {
  OpenPowerUps();
  for (const bool byBackKey : {false, true}) {
    Tap(kPressOffer);
    // Raised by hand to show that closing the ad clears it.
    Hub().challengeMode->onBtn = true;
    WaitUntilVisible(kCardClose);
    // Four seconds is short of the five that earn the reward.
    Wait(4);
    byBackKey ? PressKey(Key::Back) : Tap(kCardClose);
    Wait(1.5);
    EXPECT_FALSE(IsRewarded());
    EXPECT_FALSE(Hub().challengeMode->onBtn);
    EXPECT_TRUE(IsReachable(kPressOffer));
    EXPECT_EQ(BackStackDepth(), 1);
  }
}

TEST_F(AdsTest, WithoutAVideoOrTheInternetThePlayerIsToldSo) {
  OpenPowerUps();
  for (const Health health : {Health::Failing, Health::Stalled}) {
    Outside().ads.health = health;
    Tap(kPressOffer);
    // The game gives up after about ten seconds: the button is still covered at 9.5, and the
    // message must come within one more. A service that fails at once takes just as long as one
    // that never answers.
    Wait(9.5);
    EXPECT_FALSE(IsReachable(kPressOffer));
    WaitUntil([&] { return ShowsText(Tr(900040)); }, 1);
    EXPECT_TRUE(IsReachable(kPressOffer));
  }
  Platform::current().device.internetReachable = false;
  Tap(kPressOffer);
  // Without a connection the popup is there at once, with no waiting time.
  EXPECT_EQ(TextOf("normalPopupText"), Tr(900027));
  EXPECT_FALSE(IsRewarded());
  EXPECT_EQ(Record().otherData.RVCount[2], 0);
}

TEST_F(AdsTest, AnOwnerOfNoAdsIsRewardedAtOnceAndSeesNoBanner) {
  OpenPowerUps([](Player& record) {
    record.otherData.playerNoAds = 1;
    record.noAdsCheck = true;
  });
  Tap(kPressOffer);
  EXPECT_TRUE(IsRewarded());
  AdManager::inst->CreateBannerView();
  EXPECT_FALSE(IsVisible("HouseAdCard.banner"));
  // For an owner of no-ads the ads service is not even started.
  EXPECT_EQ(Outside().ads.timesInitialized, 0);
}

TEST_F(AdsTest, UnaskedAdsDependOnRegionProgressAndNoAds) {
  BootToMainScreen();
  AdManager& ads = *AdManager::inst;
  // An ad is shown only outside the US, with the second theme unlocked and without no-ads; the
  // three refused rows each break one of these conditions.
  const struct {
    const char* region;
    std::vector<int> themes;
    int noAds;
    bool shown;
  } cases[] = {{"US", {3001, 3002}, 0, false},
               {"FR", {3001}, 0, false},
               {"FR", {3001, 3002}, 1, false},
               {"FR", {3001, 3002}, 0, true},
               {"BR", {3001, 3002}, 0, true}};
  for (const auto& player : cases) {
    SCOPED_TRACE(player.region);
    Platform::current().device.region = player.region;
    Record().unlocked_Theme = player.themes;
    Record().otherData.playerNoAds = player.noAds;
    ads.LoadOpenAds();
    // Both ways of showing an ad must follow the same conditions. Closing the card before the next
    // round keeps one ad from being mistaken for the other.
    for (const auto show : {&AdManager::ShowIS, &AdManager::ShopAppOpenAds}) {
      (ads.*show)();
      Step(2);
      ASSERT_EQ(IsVisible(kCardClose), player.shown);
      if (player.shown) Tap(kCardClose);
      EXPECT_FALSE(ads.IsShowingIS());
    }
  }
}

TEST_F(AdsTest, AServiceThatStallsWithAnAdLoadedDoesNotHoldUpAChallenge) {
  // Brazil is a region where unasked ads are shown, so the tap below does try to show one.
  options.language = "pt_BR";
  BootToMainScreen();
  Record().unlocked_Theme = {3001, 3002};
  Outside().ads.health = Health::Stalled;
  Tap("challengeBtn.myBtn");
  // The ad counts as showing although no card appears, and the challenge must start within five
  // seconds all the same.
  ASSERT_TRUE(AdManager::inst->IsShowingIS());
  WaitUntil([] { return Hub().challengeMode->onTimer; }, 5);

  // Nor may the ad turn up in the middle of it.
  Outside().ads.health = Health::Working;
  Wait(0.5);
  EXPECT_FALSE(IsVisible(kCardClose));
}

TEST_F(AdsTest, AEuropeanIsAskedOnceAndCanChangeTheAnswerUntilTheFormFails) {
  options.language = "de_DE";
  Start([](Player& record) { record.otherData.tutorialCompleate = record.otherData.cutSceneCompleate = 1; });
  TapWhenReady("ConsentForm.refuseBtn");
  // The service is initialised twice in a run that shows the form, and once when the answer is
  // already stored.
  EXPECT_EQ(Outside().ads.timesInitialized, 2);
  Restart();
  EnterMainScreen();
  EXPECT_EQ(Outside().ads.timesInitialized, 1);

  OpenFromSideMenu(*this, "optionBtn");
  TapWhenReady("_privacyButton");
  TapWhenReady("ConsentForm.agreeBtn");
  EXPECT_EQ(Platform::current().files.Read(LocalConsent::kFileName), "granted");

  // If the form can't be loaded, the button to change the answer disappears and stays away when
  // the options are opened again.
  Outside().consent.health = Health::Failing;
  Tap("_privacyButton");
  Step(2);
  EXPECT_FALSE(IsVisible("_privacyButton"));
  PressKey(Key::Back);
  OpenFromSideMenu(*this, "optionBtn");
  EXPECT_FALSE(IsVisible("_privacyButton"));
}

TEST_F(AdsTest, TheConsentChoiceReachesTheAdsService) {
  Start();
  for (const bool state : {true, false}) {
    OptionManager::SetGDPR(state);
    EXPECT_EQ(Outside().ads.MetaData("gdpr", "consent"), state ? "true" : "false");
  }
}

TEST_F(AdsTest, TheRemindersCountFromTheLastReturn) {
  BootToMainScreen();
  EXPECT_EQ(Outside().notifications.Pending().size(), 3U);
  // Thirty hours is past the first reminder at 24, so three pending ones show that the set was
  // scheduled anew. The first and last are then due 24 and 72 hours after the return.
  Away(30 * 3600);
  const std::vector<PendingNotification>& pending = Outside().notifications.Pending();
  ASSERT_EQ(pending.size(), 3U);
  EXPECT_NEAR(pending[0].due - options.clock->UtcNow(), 24 * 3600, 1);
  EXPECT_NEAR(pending[2].due - options.clock->UtcNow(), 72 * 3600, 1);
  EXPECT_EQ(pending[2].body, Tr(900063));
}

}  // namespace
}  // namespace gorvik
