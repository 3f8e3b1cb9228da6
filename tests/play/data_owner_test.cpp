/*
 * Checks that a full reset ends in a fresh record, and that an enormous research time is capped.
 */
#include <limits>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "play/play_test.h"

namespace gorvik {
namespace {

TEST_F(PlayTest, AResetComesBackThroughTheLoadingSceneWithANewPlayer) {
  BootToMainScreen([](Player& record) { record.gem = 500; });
  Data().ResetAll();
  EXPECT_FALSE(Hub().isStartComplete);
  WaitUntil([] { return Engine::current().sceneName() == "Splash"; });
  WaitUntil([] { return GameManager::instance && Hub().loadCompleate; });
  EXPECT_EQ(Record().gem, 0);
}

TEST_F(PlayTest, AResearchThatTakesForeverDoesNotTurnNegative) {
  BootToMainScreen();
  Researchs::Research endless = Data().research.listresearchRow.front();
  // 1e30 lies far outside the range of int, where a plain conversion is undefined, so the timer
  // has to stop at the maximum.
  endless.initial_time = 1e30;
  EXPECT_EQ(endless.Returntimer(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace gorvik
