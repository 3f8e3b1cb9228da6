#include "dev/monkey/way_home.h"

#include <stdexcept>

#include "core/game_manager.h"
#include "core/trash_object_selling_manager.h"
#include "dev/monkey/control_picker.h"
#include "dev/monkey/recorded_game.h"
#include "dev/widgets.h"
#include "engine/random.h"

namespace gorvik {
namespace {

constexpr int kMostTries = 500;
constexpr int kMostSaleTries = 40;
constexpr double kPause = 0.3;
constexpr int kSlideFrames = 6;
constexpr int kTraceFrames = 18;

bool TapIfReachable(RecordedGame& game, const std::string& name) {
  if (!game.driver().IsReachable(name)) return false;
  game.Do("tap " + name);
  return true;
}

// The back key asks whether to quit only when it has nothing left to close.
bool BackOut(RecordedGame& game) {
  const int depth = game.driver().BackStackDepth();
  if (!IsAskingToQuit()) game.Do("key back");
  if (!IsAskingToQuit()) return game.driver().BackStackDepth() < depth;
  // A greeting that has come up under the question holds the back key.
  if (!TapIfReachable(game, "gameCloseCancelBtn")) game.Do("key back");
  return false;
}

bool IsHome(RecordedGame& game) {
  if (!GameManager::instance || !Hub().onPlay || game.driver().BackStackDepth() > 0) return false;
  if (!game.driver().IsReachable("sellingBtn")) return false;
  game.Do("key back");
  if (!IsAskingToQuit()) return false;
  game.Do("key back");
  return true;
}

// A vehicle has to come and go. The balance cannot tell, since a large one swallows a small price.
bool Sell(RecordedGame& game) {
  bool wasIdle = false;
  bool came = false;
  for (int tries = 0; tries < kMostSaleTries; ++tries) {
    if (Hub().sellingManager->nowSelling) {
      came = wasIdle;
    } else {
      if (came) return true;
      wasIdle = true;
      if (!TapIfReachable(game, "popupSellingButton") && !TapIfReachable(game, "sellingBtn")) return false;
    }
    game.Wait(kPause);
  }
  return false;
}

// The tutorial's first chain of metal can only be drawn where its hint lies.
bool TraceSwipeHint(RecordedGame& game) {
  for (const Widget& widget : game.driver().Screen()) {
    if (!widget.AnswersTo("TutorialManager.swipeEffect_Collect")) continue;
    const Rect area = widget.Pixels();
    game.Slide(0, area.At({0, 0.5f}), area.At({1, 0.5f}), kTraceFrames);
    return true;
  }
  return false;
}

void TryAnything(RecordedGame& game, ControlPicker& picker, Random& random) {
  if (random.Value() < 0.5 && TraceSwipeHint(game)) return;
  const Vec2 size = game.driver().windowSize;
  const auto anywhere = [&] { return Vec2{random.Range(0.0f, size.x), random.Range(0.0f, size.y)}; };
  if (random.Value() < 0.8) return game.Tap(picker.PickWayOut().value_or(anywhere()));
  const Vec2 from = picker.PickWayOut().value_or(anywhere());
  game.Slide(0, from, anywhere(), kSlideFrames);
}

}  // namespace

bool IsAskingToQuit() {
  return GameManager::instance && Hub().gameClosePopup->activeSelf();
}

bool GoHomeAndSell(RecordedGame& game, ControlPicker& picker, Random& random) {
  bool wasHome = false;
  for (int tries = 0; tries < kMostTries; ++tries) {
    if (game.driver().HasQuit()) return false;
    if (IsHome(game)) {
      wasHome = true;
      if (Sell(game)) return true;
    } else if (!BackOut(game)) {
      game.Wait(kPause);
      if (game.driver().HasQuit() || IsHome(game) || game.driver().IsReachable("gameCloseCancelBtn"))
        continue;
      TryAnything(game, picker, random);
    }
    game.Wait(kPause);
  }
  throw std::runtime_error(wasHome ? "nothing can be sold" : "there is no way back to the main screen");
}

}  // namespace gorvik
