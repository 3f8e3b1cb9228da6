/*
 * Takes the game from launch to the main screen by waiting, tapping and pressing keys as a player
 * would. BootToMainScreen passes Start an edit of the player's record, and EnterMainScreen then
 * waits for the scene, taps the title page away and clears the popups behind it. Progress is read
 * from Hub(), so each wait watches the game's own state and not a fixed delay.
 */
#include <algorithm>
#include <stdexcept>

#include "core/game_manager.h"
#include "data/player.h"
#include "dev/driver.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

constexpr const char* kTitlePage = "DatabaseManager.mainPage";

// The buttons that dismiss whatever may greet a player after the title page. The back key closes the rest.
constexpr const char* kDismissals[] = {
    "cancelButton",
    "getReward",
};
constexpr int kMostGreetings = 12;
constexpr double kPopupTime = 0.5;

// Where skipping the tutorial leaves the guide missions.
constexpr int kMissionsOfTutorial = 13;

// Taking the larger value keeps a record that is already further on: missionClearCount 20 stays
// 20, while 0 becomes 13 and nowMission becomes 14.
void FinishTutorial(Player& record) {
  record.otherData.cutSceneCompleate = 1;
  record.otherData.compleateStartCutScene = 1;
  record.otherData.tutorialCompleate = 1;
  record.missionClearCount = std::max(record.missionClearCount, kMissionsOfTutorial);
  record.nowMission = std::max(record.nowMission, kMissionsOfTutorial + 1);
}

}  // namespace

void Driver::BootToMainScreen(const RecordEdit& edit) {
  Start([&](Player& record) {
    // The caller's edit runs last, so it can override what finishing the tutorial has set.
    FinishTutorial(record);
    if (edit) edit(record);
  });
  EnterMainScreen();
}

void Driver::EnterMainScreen(bool closePopups) {
  // The instance is tested before Hub() is used, because the first checks may come before there is
  // one.
  WaitFor(
      "the main scene to load", [] { return GameManager::instance && Hub().loadCompleate; }, kPatience, 1);
  WaitUntilVisible(kTitlePage);
  Tap(Find(kTitlePage).Pixels().Center());
  WaitFor(
      "the title page to close", [] { return Hub().onPlay; }, kPatience, 1);
  if (closePopups) CloseGreetings();
}

void Driver::CloseGreetings() {
  // Each round waits first, so that the next popup has time to appear, and closes one thing at
  // most. Only a round that finds nothing to close returns, so eleven popups can be cleared and
  // the twelfth round must find none.
  for (int closed = 0; closed < kMostGreetings; ++closed) {
    Wait(kPopupTime);
    const auto* dismissal =
        std::ranges::find_if(kDismissals, [&](const char* name) { return IsReachable(name); });
    if (dismissal != std::end(kDismissals)) {
      Tap(*dismissal);
    } else if (BackStackDepth() > 0) {
      PressKey(Key::Back);
    } else {
      return;
    }
  }
  throw std::runtime_error("the popups after the title page do not close");
}

void Driver::WatchVideo() {
  TapWhenReady("HouseAdCard.doneBtn");
  WaitFor(
      "the video's reward", [] { return !Hub().loading->activeSelf(); }, kPatience, 1);
}

int Driver::BackStackDepth() const {
  return GameManager::instance ? static_cast<int>(Hub().uiStack.size()) : 0;
}

}  // namespace gorvik
