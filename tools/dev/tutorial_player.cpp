#include "dev/tutorial_player.h"

#include <algorithm>
#include <stdexcept>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/format.h"

namespace gorvik {
namespace {

constexpr double kPauseSeconds = 0.2;
constexpr double kLongestMission = 240;

// The ways out of whatever may lie over the game.
constexpr const char* kWaysOut[] = {
    "HouseAdCard.doneBtn", "popupSellingButton", "popupCloseBtn", "normalPopupBtn",
    "gameCloseCancelBtn",  "getReward",          "exitBtn",       "closeBtn",
    "closeButton",
};

const Widget* FindShown(const std::vector<Widget>& screen, const char* name) {
  const auto found =
      std::ranges::find_if(screen, [&](const Widget& widget) { return widget.AnswersTo(name); });
  return found == screen.end() ? nullptr : &*found;
}

const Widget* FindTappable(const std::vector<Widget>& screen, const char* name) {
  const auto found = std::ranges::find_if(
      screen, [&](const Widget& widget) { return widget.AnswersTo(name) && widget.IsReachable(); });
  return found == screen.end() ? nullptr : &*found;
}

const Widget* WhatToTap(const std::vector<Widget>& screen) {
  for (const char* name : {"StartCutScene.nextBtn", "TutorialManager.touchBtn"}) {
    if (const Widget* next = FindTappable(screen, name)) return next;
  }
  if (FindShown(screen, "TutorialManager.touchStopper")) return nullptr;
  if (const Widget* finger = FindShown(screen, "TutorialManager.clickEffect")) return finger;
  if (FindShown(screen, "MissionManager.notice")) {
    if (const Widget* mission = FindTappable(screen, "MissionManager.myBtn")) return mission;
  }
  for (const char* name : kWaysOut) {
    if (const Widget* wayOut = FindTappable(screen, name)) return wayOut;
  }
  return nullptr;
}

}  // namespace

void TutorialPlayer::EnterGame() {
  game_.WaitUntil([] { return GameManager::instance && Hub().loadCompleate; });
  game_.WaitUntilVisible("DatabaseManager.mainPage");
  for (const char* decline : {"tutorialSkipCancelBtn", "cancelButton"}) {
    if (game_.IsReachable(decline)) game_.Tap(decline);
  }
  game_.EnterMainScreen(false);
}

bool TutorialPlayer::Move() {
  game_.Wait(kPauseSeconds);
  const std::vector<Widget> screen = game_.Screen();
  const Widget* swipe = FindShown(screen, "TutorialManager.swipeEffect_Collect");
  const Widget* target = swipe ? swipe : WhatToTap(screen);
  if (target == nullptr) {
    if (hurries) game_.Tap(game_.windowSize / 2);
    return false;
  }
  const Rect area = target->Pixels();
  if (beforeMove) beforeMove();
  if (swipe) {
    game_.Drag(area.At({0, 0.5f}), area.At({1, 0.5f}));
  } else {
    game_.Tap(area.Center());
  }
  return true;
}

void TutorialPlayer::PlayUntilMission(int mission) {
  while (Record().nowMission < mission) {
    const int current = Record().nowMission;
    const double giveUpAt = game_.engine().time() + kLongestMission;
    while (Record().nowMission == current) {
      if (game_.engine().time() > giveUpAt) throw std::runtime_error(Format("stuck in mission {0}", current));
      Move();
    }
  }
}

}  // namespace gorvik
