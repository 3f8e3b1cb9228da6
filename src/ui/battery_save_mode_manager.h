#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Dims the game after five minutes without a touch.
// Not built yet.
class BatterySaveModeManager : public Component {
 public:
  void AddToTally(double coins);
};

}  // namespace gorvik
