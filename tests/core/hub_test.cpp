#include "core/game_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "events/challenge_mode_manager.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "play/play_test.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

using testing::ElementsAre;

constexpr const char* kQuitPopup = "GameManager.gameClosePopup";

class HubTest : public PlayTest {
 protected:
  void SetUp() override { BootToMainScreen(); }

  void Back() {
    PressKey(Key::Back);
    Step();
  }

  // Reads the stored file and not the live record, so it shows what has really been saved.
  static Player Saved() {
    return PlayerFromJson(Platform::current().files.Read("Load.json").value()).value();
  }
};

TEST_F(HubTest, BackKeyClosesPagesInTurnThenAsksToQuit) {
  std::string closed;
  for (const char page : {'A', 'B'}) {
    // Each handler pops its own entry, so that the next press reaches the page below. A is
    // registered first and therefore closes last.
    Hub().SetUIBoolean([&closed, page] {
      Hub().PopBackStack();
      closed += page;
    });
  }
  // Each lock has to stop the key by itself, so they are set one at a time.
  for (bool* lock : {&Hub().btnLock, &Hub().backBtnLock, &Hub().onTutorial}) {
    *lock = true;
    Back();
    *lock = false;
  }
  EXPECT_EQ(closed, "");
  Back();
  Back();
  EXPECT_EQ(closed, "BA");

  // Both pages have popped themselves by now, so this pop meets an empty stack. The next press
  // must still open the quit popup, and the one after it close the popup.
  Hub().PopBackStack();
  Back();
  EXPECT_TRUE(IsVisible(kQuitPopup));
  Back();
  EXPECT_FALSE(IsVisible(kQuitPopup));
  EXPECT_EQ(BackStackDepth(), 0);

  Back();
  TapWhenReady("GameManager.gameCloseBtn");
  EXPECT_TRUE(HasQuit());
}

TEST_F(HubTest, BackKeyPausesAndResumesAChallenge) {
  ChallengeModeManager& challenge = *Hub().challengeMode;
  // backBtnLock is set as well: it blocks the key in the test above, but a running challenge must
  // still answer it.
  Hub().backBtnLock = Hub().challengeBtn = challenge.onMission = challenge.onTimer = true;
  challenge.missionBinID = 2002;
  challenge.timer = 30;
  // The first press opens the give-up page, stops the timer and adds a back stack entry; the
  // second undoes all three.
  for (const bool paused : {true, false}) {
    Back();
    EXPECT_EQ(challenge.giveupPage->activeSelf(), paused);
    EXPECT_EQ(challenge.onTimer, !paused);
    EXPECT_EQ(BackStackDepth(), paused ? 1 : 0);
  }
}

TEST_F(HubTest, ScheduledActionsWaitForTheStartThenRunOnePerFrame) {
  std::vector<int> ran;
  Hub().isStartComplete = false;
  for (const int action : {1, 2}) Hub().AddSchedule([&ran, action] { ran.push_back(action); });
  // Five frames would be enough to run both actions if the start flag did not hold them back.
  Step(5);
  EXPECT_TRUE(ran.empty());
  Hub().isStartComplete = true;
  Step();
  EXPECT_THAT(ran, ElementsAre(1));
  Step();
  EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST_F(HubTest, AutosaveWritesTheRecordAndTheTimeOfLeaving) {
  Wait(15);
  const std::string stamp = Platform::current().preferences.GetString("OfflineTime");
  Record().gem = 77;
  // A save has to fall within these 2.6 seconds and carry both the new gems and a later stamp. The
  // stamps are compared as text.
  Wait(2.6);
  EXPECT_EQ(Saved().gem, 77);
  EXPECT_GT(Platform::current().preferences.GetString("OfflineTime"), stamp);
}

TEST_F(HubTest, NoticeLeavesByItselfAndMessageWaitsForItsButton) {
  Hub().ErrorPopup("passing");
  Hub().CallPopup("staying");
  Wait(0.9);
  EXPECT_TRUE(ShowsText("passing"));
  Wait(0.2);
  EXPECT_FALSE(ShowsText("passing"));
  EXPECT_TRUE(ShowsText("staying"));
  Tap("GameManager.normalPopupBtn");
  EXPECT_FALSE(ShowsText("staying"));
}

TEST_F(HubTest, VideoGateRewardsOwnersAtOnceAndRefusesWithoutAVideo) {
  int rewards = 0;
  const auto ask = [&] {
    // Set before each request, so that the checks below show that a refusal clears it.
    Hub().challengeMode->onBtn = true;
    Hub().RewardEvent([&rewards] { ++rewards; }, "label");
  };
  Platform& platform = Platform::current();

  platform.standIns->ads.health = Health::Stalled;
  ask();
  // A stalled video keeps the loading cover up for about ten seconds: it is there at 9.9 and gone
  // at 10.2.
  Wait(9.9);
  EXPECT_TRUE(IsVisible("GameManager.loading"));
  Wait(0.3);
  EXPECT_FALSE(IsVisible("GameManager.loading"));
  EXPECT_EQ(TextOf("GameManager.dataCallErrorText"), Tr(900040));
  EXPECT_FALSE(Hub().challengeMode->onBtn);

  platform.device.internetReachable = false;
  ask();
  EXPECT_EQ(TextOf("GameManager.normalPopupText"), Tr(900027));
  EXPECT_FALSE(Hub().challengeMode->onBtn);
  EXPECT_EQ(rewards, 0);

  // The device is still offline and the video still stalled, yet an owner is rewarded within the
  // call, without a frame passing.
  Record().otherData.playerNoAds = 1;
  Record().noAdsCheck = true;
  platform.standIns->journal.TakeEvents();
  ask();
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(platform.standIns->journal.TakeEvents(), ElementsAre(AnalyticsEvent{"ad_", "id", "label"}));
}

TEST_F(HubTest, VolumeFollowsDuckingPreferencesAndTheBatterySaver) {
  const auto volumes = [] {
    return std::vector{BGMManager::instance->soundEffectSource.volume(),
                       SoundManager::instance->soundEffectSource.volume()};
  };
  Hub().SetVolume(true);
  EXPECT_THAT(volumes(), ElementsAre(0.5f, 0.5f));
  // 2 is neither on nor unset, so the effects stay silent while the music returns to full volume.
  Platform::current().preferences.SetInt("Sound_SFX", 2);
  Hub().SetVolume(false);
  EXPECT_THAT(volumes(), ElementsAre(1, 0));
  Hub().onBatterySaveMode = true;
  Hub().SetVolume(false);
  EXPECT_THAT(volumes(), ElementsAre(0, 0));
}

}  // namespace
}  // namespace gorvik
