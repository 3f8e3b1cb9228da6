#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class BatterySaveModePopup;

// Covers the game after five minutes without a touch, and the cover's own board a minute later. The game goes
// on underneath.
class BatterySaveModeManager : public Component {
 public:
  static constexpr double kSecondsToSaver = 300;
  static constexpr double kSecondsToSleep = 60;

  void Update() override;

  void OnPage();
  void AddToTally(double coins) const;

  BatterySaveModePopup* popup = nullptr;
  // Seconds until the next of the two steps.
  double timer = kSecondsToSaver;
};

}  // namespace gorvik
