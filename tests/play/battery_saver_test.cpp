/*
 * Boots the game, leaves it idle and checks when the power-saving screen opens, what it shows and
 * how the player gets out of it. Idle takes most of a wait straight off the saver's countdown and
 * plays only the last second, so minutes cost almost nothing to run. Three tests cover moments
 * that hold the saver back: the title page, the opening with the tutorial's lines, and the
 * newspaper. The last two read the popup's status line and battery display.
 */
#include <array>

#include "core/game_manager.h"
#include "core/trash_can_changer.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "platform/device.h"
#include "play/play_test.h"
#include "tutorial/start_cut_scene.h"
#include "ui/battery_save_mode_manager.h"
#include "ui/battery_save_mode_popup.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

class BatterySaverTest : public PlayTest {
 protected:
  static BatterySaveModeManager& Saver() { return *Hub().batterySaveModeManager; }
  static float MusicVolume() { return BGMManager::instance->soundEffectSource.volume(); }

  // Leaves the game alone for all but the last of these seconds in one go.
  void Idle(double seconds) {
    // Idle(299) takes 298 s off the countdown and plays one, so the saver still meets the end of
    // the wait while the game is running.
    Saver().timer -= seconds - 1;
    Wait(1);
  }

  void Slide(float share) {
    const Vec2 start = Find("popup.slider").Pixels().Center();
    // A share of 1 ends on the target's centre; 0.8 lets go a fifth of the way short, 1.05 aims
    // slightly beyond.
    Drag(start, Lerp(start, Find("targetPoint").Pixels().Center(), share));
    Step(2);
  }
};

TEST_F(BatterySaverTest, OpensAfterFiveIdleMinutesSleepsAMinuteLaterAndSlidesAway) {
  BootToMainScreen();
  Idle(200);
  // Without a fresh start from this tap, 200 s and 299 s would add up to 499 and open the saver.
  Tap(windowSize / 2);
  Idle(299);
  EXPECT_FALSE(Hub().onBatterySaveMode);
  Idle(2);
  EXPECT_TRUE(engine().savesPower);
  EXPECT_EQ(MusicVolume(), 0);
  EXPECT_FALSE(IsReachable("sellingBtn"));
  EXPECT_EQ(TextOf("popup.stage"), Tr(Data().theme.listthemeRow[0].theme_name) + " 1");

  Hub().AddPlayerMoney(250, false, false);
  // Idle shortens only the one timer, so the minute until sleep must be counted on it too: 57 s is
  // too early, 60 s is enough.
  Idle(57);
  EXPECT_EQ(TextOf("popup.coin"), "250");
  EXPECT_FALSE(IsVisible("sleepMode"));
  Idle(3);
  EXPECT_TRUE(IsVisible("sleepMode"));
  Tap(windowSize / 2);
  EXPECT_FALSE(IsVisible("sleepMode"));

  const Vec2 rest = Find("popup.slider").Pixels().Center();
  Slide(0.8f);
  EXPECT_EQ(Find("popup.slider").Pixels().Center(), rest);
  Slide(1.05f);
  EXPECT_FALSE(Hub().onBatterySaveMode || engine().savesPower);
  EXPECT_EQ(MusicVolume(), 1);
  EXPECT_TRUE(IsReachable("sellingBtn"));

  Idle(299);
  EXPECT_FALSE(Hub().onBatterySaveMode);
  Idle(2);
  // The popup counts the coins earned since it opened, so the 250 of the first rest are gone.
  EXPECT_EQ(TextOf("popup.coin"), "0");
}

TEST_F(BatterySaverTest, TimeOnTheTitlePageDoesNotCount) {
  Start();
  WaitUntilVisible("DatabaseManager.mainPage");
  Wait(2);
  // Exact equality: a countdown shorter by even one frame would fail.
  EXPECT_EQ(Saver().timer, BatterySaveModeManager::kSecondsToSaver);
}

TEST_F(BatterySaverTest, WaitsUntilTheOpeningAndTheTutorialsLinesAreOver) {
  Start();
  EnterMainScreen(false);
  ASSERT_TRUE(IsVisible("StartCutScene.pages[0]"));
  Idle(301);
  EXPECT_FALSE(Hub().onBatterySaveMode);
  for (const Node* page : Hub().startCutScene->Get<StartCutScene>().pages) {
    ASSERT_TRUE(page->activeSelf());
    TapWhenReady("StartCutScene.nextBtn");
  }
  WaitUntilHidden("startCutScene");
  ASSERT_TRUE(IsVisible("dialogPopup.popup"));
  Idle(301);
  EXPECT_FALSE(Hub().onBatterySaveMode);
}

TEST_F(BatterySaverTest, WaitsUntilTheNewspaperHasBeenRead) {
  options.language = "ko";
  // The record keeps bins by row index and the changer takes ids, so index 3 is what makes 2004 an
  // owned bin.
  BootToMainScreen([](Player& record) { record.unlocked_Bin = {0, 1, 2, 3}; });
  Hub().trashCanChanger->TrashCanChange(2004);
  WaitUntilVisible("NewsPage.headline");
  Idle(301);
  EXPECT_FALSE(Hub().onBatterySaveMode);
  for (int tap = 0; tap < 20 && IsReachable("NewsPage.touchPanel"); ++tap) {
    Tap("NewsPage.touchPanel");
    Wait(1.1);
  }
  WaitUntil([] { return !Hub().trashCanChanger->onNow; });
  Idle(301);
  EXPECT_TRUE(Hub().onBatterySaveMode);
}

// Auto mode that is off earns nothing while the game rests, which is no good news.
TEST_F(BatterySaverTest, ColoursTheStatusBySwitchedOnOrOff) {
  BootToMainScreen();
  Idle(301);
  const Text& status = *Saver().popup->status;
  const struct {
    bool sells;
    bool presses;
    int text;
  } cases[] = {{false, false, 900011}, {true, false, 900010}, {false, true, 900011}, {true, true, 900009}};
  std::array<Color, 2> colors;
  for (const auto& [sells, presses, text] : cases) {
    Hub().onAutoMode = sells;
    Hub().onAutoPressMode = presses;
    Wait(0.5);
    EXPECT_TRUE(status.text().starts_with(Tr(text))) << text;
    // The two cases without pressing come first and store the colour for selling off and on; the
    // two with pressing must then match it.
    if (!presses) colors[sells] = status.style().color;
    EXPECT_EQ(status.style().color, colors[sells]) << text;
  }
  EXPECT_NE(colors[false], colors[true]);
}

TEST_F(BatterySaverTest, ShowsEachStateOfTheBattery) {
  BootToMainScreen();
  const BatterySaveModePopup& board = *Saver().popup;
  // With the second value true, 42% shows the bolt, an empty fill and the full colour; with it
  // false, the same level fills 0.42 in the low colour. A default Battery must read as full.
  const struct {
    Battery state;
    const char* text;
    float fill;
    bool bolt;
    Color color;
  } cases[] = {{{0.42f, true}, "42%", 0, true, board.batteryFull},
               {{0.42f, false}, "42%", 0.42f, false, board.batteryLow},
               {{1, false}, "100%", 1, false, board.batteryFull},
               {{}, "100%", 1, false, board.batteryFull}};
  for (const auto& [state, text, fill, bolt, color] : cases) {
    board.ShowBattery(state);
    EXPECT_EQ(board.battery->text(), text);
    EXPECT_EQ(board.batteryFill->fillAmount, fill);
    EXPECT_EQ(board.chargedIcon->activeSelf(), bolt);
    EXPECT_EQ(board.batteryFill->color, color);
  }
}

}  // namespace
}  // namespace gorvik
