#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class Text;

// The page around the metal-collect board.
// Not built yet.
class MetalCollectManager : public Component {
 public:
  void SetGame();
  void OnPage();

  bool onPlay = false;
  Text* rechargerTimer = nullptr;
};

}  // namespace gorvik
