#include "data/tables/row_search.h"
#include "dev/autoplay/autoplayer.h"
#include "play/play_test.h"

namespace gorvik::autoplay {
namespace {

using AutoplayTest = PlayTest;

constexpr double kMinute = 60;

TEST_F(AutoplayTest, ANewPlayerGetsThroughTheTutorialAndIntoTheSecondThemeInGoodTime) {
  Start();
  Autoplayer player(*this, {});
  player.onMishap = [](const std::string& what) { ADD_FAILURE() << what; };
  player.Play(30 * kMinute, [] { return Count(Record().unlocked_Theme) == 2; });

  const PlayLog& log = player.log();
  ASSERT_EQ(Record().nowUsedTheme, Data().theme.listthemeRow[1].theme_id) << BinTable(log);
  EXPECT_EQ(log.bins.back().binId, Record().nowUsedBin);
  EXPECT_GT(log.tutorialSeconds, 0);
  EXPECT_LE(log.tutorialSeconds, 15 * kMinute);
  EXPECT_LT(log.longestLull, 2 * kMinute);
}

}  // namespace
}  // namespace gorvik::autoplay
