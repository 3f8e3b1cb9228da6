#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The ball-merge game.
// Not built yet.
class SuikaGameManager : public Component {
 public:
  void SetStartButton();

  bool onPlay = false;
};

}  // namespace gorvik
