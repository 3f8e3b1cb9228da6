#pragma once

#include <functional>

#include "engine/component.h"

namespace gorvik {

// Repeats an action, faster and faster, while the trigger of its node is held by the only finger on the
// screen. It adds no listener, so a row may rebind its trigger and replace the action in mid-hold.
class HoldRepeat : public Component {
 public:
  static constexpr float kFirstRepeatSeconds = 0.6f;
  static constexpr float kShortestDelay = 0.025f;

  void Update() override;
  void OnDisable() override { Rest(); }

  // Returns false when nothing more can be done, which ends the hold.
  std::function<bool()> action;
  // The seconds between two repeats. Each takes `step` off it, for good.
  float infinityDelay = kShortestDelay;
  float step = 0.075f;

 private:
  void InfinityClick();
  void Rest();

  float untilRepeat_ = kFirstRepeatSeconds;
  bool ended_ = false;
};

}  // namespace gorvik
