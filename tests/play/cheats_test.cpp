#include "data/tables/row_search.h"
#include "play/play_test.h"

namespace gorvik {
namespace {

using CheatsTest = PlayTest;

TEST_F(CheatsTest, TheShippedGameHasNoCheatButton) {
  BootToMainScreen();
  EXPECT_FALSE(IsVisible("DeveloperCheats.openBtn"));
}

TEST_F(CheatsTest, GrantsWakeAtTheFifthTapAndSkippingThemesStopsAtTheLast) {
  options.settings["liveMode"] = "false";
  BootToMainScreen();
  const Player before = Record();
  Tap("DeveloperCheats.openBtn");
  for (int tap = 0; tap < 4; ++tap) TapText("Coins");
  EXPECT_EQ(Record().money, before.money);
  TapText("Diamonds");
  EXPECT_EQ(Record().gem, before.gem + Data().cheat.cheat_dia);

  TapText("Next theme");
  EXPECT_THAT(Record().unlocked_Bin, testing::ElementsAre(0, 1, 2, 3));
  for (int tap = 0; tap < Count(Data().theme.listthemeRow); ++tap) TapText("Next theme");
  EXPECT_EQ(Record().unlocked_Theme.size(), Data().theme.listthemeRow.size());
  EXPECT_EQ(Record().unlocked_Bin.size(), Data().bin.listbinRow.size());
}

}  // namespace
}  // namespace gorvik
