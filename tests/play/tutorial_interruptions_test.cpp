#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"
#include "play/tutorial_test.h"
#include "progression/mission_manager.h"
#include "tutorial/tutorial_manager.h"

namespace gorvik {
namespace {

class RestartTest : public TutorialTest, public testing::WithParamInterface<int> {};

// A step begins anew after a restart, so each round gets one move further than the round before.
TEST_P(RestartTest, AMissionSurvivesQuittingWhereverItWaits) {
  const int mission = GetParam();
  Begin(TutorialPlayer::AtMission(1));
  player.PlayUntilMission(mission);
  const Player atBeginning = Record();

  for (int moves = 0;; ++moves) {
    SCOPED_TRACE("after " + std::to_string(moves) + " moves");
    MakeMoves(moves);
    if (Record().nowMission > mission) break;
    Reopen();
    if (!Hub().missionManager->MissionCheck(mission)) continue;

    // The rest of the step is not played again, so its later moves need a fresh try.
    player.PlayUntilMission(mission + 1);
    Quit();
    Begin([&](Player& record) { record = atBeginning; });
  }
  player.Finish();
  ExpectFinished();
}

INSTANTIATE_TEST_SUITE_P(Missions, RestartTest, testing::Range(1, TutorialManager::kSteps + 1));

class StrayTouchTest : public TutorialTest, public testing::WithParamInterface<int> {
 protected:
  // Most points of the screen hit nothing, so half of the taps go for a control.
  void Stray() {
    std::vector<Widget> controls = Screen();
    std::erase_if(controls, [](const Widget& widget) {
      return widget.kind() != Widget::Kind::Button || !widget.IsReachable() ||
             widget.AnswersTo("MissionManager.myBtn");
    });
    const int kind = random_.Range(0, 5);
    if (kind == 0) {
      PressKey(Key::Back);
    } else if (kind <= 2 || controls.empty()) {
      Tap(windowSize * Vec2{random_.Range(0.0f, 1.0f), random_.Range(0.0f, 1.0f)});
    } else {
      Tap(controls[random_.Range(0, static_cast<int>(controls.size()))].Pixels().Center());
    }
    Step(random_.Range(0, 10));
  }

  Random random_{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(StrayTouchTest, TheTutorialIsFinishedAllTheSame) {
  options.seed = GetParam();
  Begin();
  int wandered = 0;
  player.PlayUntil([&] {
    // A mission that waits for its claim leaves the player free to wander off, once.
    const bool wanders =
        IsVisible("questClickEffect") && std::exchange(wandered, Record().nowMission) != Record().nowMission;
    // Before the tutorial, the back key offers to quit the game.
    for (int strays = wanders ? 40 : random_.Range(0, 4); strays > 0 && Hub().onTutorial; --strays) Stray();
    return Record().otherData.tutorialCompleate == 1;
  });
  player.Finish();
  ExpectFinished();
}

INSTANTIATE_TEST_SUITE_P(Seeds, StrayTouchTest, testing::Range(1, 5));

}  // namespace
}  // namespace gorvik
