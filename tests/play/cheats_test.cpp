/*
 * Tries the developer panel: that it stays hidden by default, that its grants, theme skips and
 * clock change the game as they should, and that its server buttons send and receive the right
 * data. The panel appears only when live mode is switched off in the settings before the boot, so
 * the tests that use it begin by opening it.
 */
#include "data/tables/row_search.h"
#include "platform/platform.h"
#include "play/play_test.h"
#include "services/database_manager.h"
#include "services/time_watcher.h"
#include "support/fake_server.h"

namespace gorvik {
namespace {

using testing::Pair;

class CheatsTest : public PlayTest {
 protected:
  void OpenDeveloperPanel() {
    // Has to come before the boot, since the button for the panel depends on it.
    options.settings["liveMode"] = "false";
    BootToMainScreen();
    Tap("DeveloperCheats.openBtn");
  }
};

TEST_F(CheatsTest, TheShippedGameHasNoCheatButton) {
  BootToMainScreen();
  EXPECT_FALSE(IsVisible("DeveloperCheats.openBtn"));
}

// The grant buttons share one count of taps: four on coins do nothing, and the fifth, on diamonds,
// already pays.
TEST_F(CheatsTest, GrantsWakeAtTheFifthTapAndSkippingThemesStopsAtTheLast) {
  OpenDeveloperPanel();
  const Player before = Record();
  for (int tap = 0; tap < 4; ++tap) TapText("Coins");
  EXPECT_EQ(Record().money, before.money);
  TapText("Diamonds");
  EXPECT_EQ(Record().gem, before.gem + Data().cheat.cheat_dia);

  TapText("Next theme");
  // One skip adds the rest of the first theme's bins and the first bin of the second, row 3.
  EXPECT_THAT(Record().unlocked_Bin, testing::ElementsAre(0, 1, 2, 3));
  // These are more taps than there are themes left, so the surplus ones must change nothing.
  for (int tap = 0; tap < Count(Data().theme.listthemeRow); ++tap) TapText("Next theme");
  EXPECT_EQ(Record().unlocked_Theme.size(), Data().theme.listthemeRow.size());
  EXPECT_EQ(Record().unlocked_Bin.size(), Data().bin.listbinRow.size());
}

// So that the day's end can be tried without waiting for it.
TEST_F(CheatsTest, TheClockCheatTakesTheServerToFifteenSecondsBeforeMidnight) {
  OpenDeveloperPanel();
  const TimeWatcher& clock = *TimeWatcher::inst;
  const DateTime day = clock.nowNetworkTime.Date();
  TapText("Clock to 23:59:45");
  EXPECT_NEAR(clock.nowNetworkTime - day.AddHours(23).AddMinutes(59).AddSeconds(45), 0, 1);
  // Fifteen seconds to midnight and one more to be past it.
  Wait(16);
  EXPECT_EQ(clock.nowNetworkTime.Date(), day.AddDays(1));
}

TEST_F(CheatsTest, DevelopersFetchTheServersCopyAndUploadARecordOfTheirOwn) {
  OpenDeveloperPanel();
  // A reference, so the checks below read the newest answer.
  const PlayerDataResult& copy = DatabaseManager::inst->playerDataResult;
  TapText("Server's copy");
  Step();
  EXPECT_EQ(copy.result, Result::kSuccess);
  EXPECT_THAT(copy.data, testing::HasSubstr("\"nowUsedBin\""));

  FakeServer server;
  server.AnswerWith(R"({"result":1,"data":"held"})");
  Platform::current().settings.SetServerHost(server.Url());
  TapText("Server's copy");
  Step();
  EXPECT_THAT(server.LastForm(), testing::Contains(Pair("idx", "test")));
  EXPECT_EQ(copy.data, "held");

  // Without the file there is nothing to send.
  TapText("Upload CustomData.json");
  Step();
  // The count is still 1, from the fetch above, so the upload without a file sent nothing.
  EXPECT_EQ(server.RequestCount(), 1);
  Platform::current().files.Write("CustomData.json", R"({"level":3})");
  TapText("Upload CustomData.json");
  Step();
  // Compares the whole form, so an extra or missing field fails as well.
  EXPECT_THAT(server.LastForm(),
              testing::UnorderedElementsAre(Pair("cmd", "10"), Pair("user_id", "CustomDataPlayer"),
                                            Pair("data", R"({"level":3})"), Pair("deviceID", "isTest")));
}

}  // namespace
}  // namespace gorvik
