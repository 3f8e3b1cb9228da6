/*
 * Lets automatic players play the whole game. One takes a new record through the opening under
 * limits of game time, the other works through a single research across a restart, where the
 * record has to carry what the screen and the bot no longer know.
 */
#include "core/game_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/autoplayer.h"
#include "dev/autoplay/chores.h"
#include "play/play_test.h"
#include "research/tech_tree_manager.h"

namespace gorvik::autoplay {
namespace {

using AutoplayTest = PlayTest;

constexpr double kMinute = 60;

TEST_F(AutoplayTest, ANewPlayerGetsThroughTheTutorialAndIntoTheSecondThemeInGoodTime) {
  Start();
  Autoplayer player(*this, {});
  player.onMishap = [](const std::string& what) { ADD_FAILURE() << what; };
  // Play ends at the second theme or after 30 minutes, whichever comes first, so the assertion
  // below tells which it was.
  player.Play(30 * kMinute, [] { return Count(Record().unlocked_Theme) == 2; });

  const PlayLog& log = player.log();
  ASSERT_EQ(Record().nowUsedTheme, Data().theme.listthemeRow[1].theme_id) << BinTable(log);
  EXPECT_EQ(log.bins.back().binId, Record().nowUsedBin);
  EXPECT_GT(log.tutorialSeconds, 0);
  EXPECT_LE(log.tutorialSeconds, 15 * kMinute);
  EXPECT_LT(log.longestLull, 2 * kMinute);
}

TEST_F(AutoplayTest, TheBotCarriesOnWithAResearchThatASavedGameLeftRunning) {
  BootToMainScreen([](Player& player) { player.junk = 1000; });
  Bot bot(*this, {});
  StartResearch(bot);
  bot.ReturnToField();
  ASSERT_EQ(Record().otherData.NowUsedUpgradeCheck, 1);

  Restart(1);
  EnterMainScreen();
  // The research is still running, so this call must leave it as it is.
  StartResearch(bot);
  bot.ReturnToField();
  EXPECT_TRUE(Hub().techTreeManager->nowUpgradeCheck);

  // One second past the timer, so that the next call finds the research finished and takes its
  // level.
  Wait(Hub().techTreeManager->timer + 1);
  StartResearch(bot);
  bot.ReturnToField();
  EXPECT_EQ(Record().upgrade_Techtree[0], 1);
  EXPECT_EQ(Record().otherData.NowUsedUpgradeCheck, 0);
}

}  // namespace
}  // namespace gorvik::autoplay
