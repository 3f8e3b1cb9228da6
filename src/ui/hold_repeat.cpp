/*
 * Counts frame time down while the trigger is pressed and runs the action at zero; a release
 * resets the wait.
 */
#include "ui/hold_repeat.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/widgets/button.h"

namespace gorvik {

void HoldRepeat::Update() {
  if (!node().trigger->pressed()) return Rest();
  untilRepeat_ -= kFrameTime;
  if (!ended_ && untilRepeat_ <= 0) InfinityClick();
}

void HoldRepeat::InfinityClick() {
  // The wait is taken before the delay shrinks: from 0.5 the waits are 0.5, then 0.425.
  untilRepeat_ = infinityDelay;
  infinityDelay = std::clamp(infinityDelay - step, kShortestDelay, 1.0f);
  // A copy, because the action may replace itself.
  const std::function<bool()> repeat = action;
  ended_ = Input::current().touchCount() != 1 || !repeat || !repeat();
}

void HoldRepeat::Rest() {
  untilRepeat_ = kFirstRepeatSeconds;
  ended_ = false;
}

}  // namespace gorvik
