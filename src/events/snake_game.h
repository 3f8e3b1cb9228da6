#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The snake game.
// Not built yet.
class Game : public Component {
 public:
  void SetStartButton();

  bool onPlay = false;
};

}  // namespace gorvik
