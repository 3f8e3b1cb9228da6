/*
 * Plays through the opening and the tutorial by looking at the screen afresh before each move.
 * PlayUntil repeats Move until its condition holds; Move takes a snapshot of the widgets, picks
 * one by a fixed priority, and taps it or drags across it. The choice rests on the snapshot alone,
 * while progress is read from the mission number in the record.
 */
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

// How the names end of the buttons that lead out of whatever may lie over the game.
constexpr const char* kWaysOut[] = {
    "doneBtn", "popupSellingButton", "normalPopupBtn", "compleateBtn", "getReward",
    "exitBtn", "closeBtn",           "CloseBtn",       "closeButton",  "TutorialRecord.nextBtn"};

bool IsWayOut(const Widget& widget) {
  const auto isNamed = [&](const char* ending) { return widget.names.front().ends_with(ending); };
  return widget.kind() == Widget::Kind::Button && std::ranges::any_of(kWaysOut, isNamed) &&
         widget.IsReachable();
}

// The result points into `screen`, so it must not outlive that snapshot. Being shown is enough
// here; FindTappable also asks that the widget can be reached.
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
  // While the stopper shows, neither the finger nor a way out is tried, only the two buttons
  // above.
  if (FindShown(screen, "TutorialManager.touchStopper")) return nullptr;
  for (const char* name : {"TutorialManager.clickEffect", "TutorialManager.questClickEffect"}) {
    if (const Widget* finger = FindShown(screen, name)) return finger;
  }
  // Opening the tech hub or restarting after the last step takes the finger off a finished mission.
  if (FindShown(screen, "MissionManager.notice")) {
    if (const Widget* mission = FindTappable(screen, "MissionManager.myBtn")) return mission;
  }
  const auto wayOut = std::ranges::find_if(screen, IsWayOut);
  return wayOut == screen.end() ? nullptr : &*wayOut;
}

}  // namespace

RecordEdit TutorialPlayer::AtMission(int mission) {
  return [mission](Player& record) {
    record.otherData.cutSceneCompleate = 1;
    record.nowMission = mission;
    // Keeps the count in step with the mission: for mission 14 it is 13.
    record.missionClearCount = mission - 1;
  };
}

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
  // A swipe hint goes before anything that could be tapped.
  const Widget* swipe = FindShown(screen, "TutorialManager.swipeEffect_Collect");
  const Widget* target = swipe ? swipe : WhatToTap(screen);
  if (target == nullptr) {
    // This tap is not a move: it is not counted, runs no hooks and still gives false.
    if (hurries) game_.Tap(game_.windowSize / 2);
    return false;
  }
  const Rect area = target->Pixels();
  if (beforeMove) beforeMove();
  ++moves;
  if (swipe) {
    game_.Drag(area.At({0, 0.5f}), area.At({1, 0.5f}));
  } else {
    game_.Tap(area.Center());
  }
  if (afterMove) afterMove();
  return true;
}

void TutorialPlayer::PlayUntil(const std::function<bool()>& done) {
  while (!done()) {
    const int mission = Record().nowMission;
    // Each new mission number gets a fresh deadline in engine time: one begun at 100 is given up
    // after 340.
    const double giveUpAt = game_.engine().time() + kLongestMission;
    while (Record().nowMission == mission && !done()) {
      if (game_.engine().time() > giveUpAt) throw std::runtime_error(Format("stuck in mission {0}", mission));
      Move();
    }
  }
}

void TutorialPlayer::PlayUntilMission(int mission) {
  // At least, not exactly: a record already past the mission ends this without a move.
  PlayUntil([mission] { return Record().nowMission >= mission; });
}

}  // namespace gorvik
