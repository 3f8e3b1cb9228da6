#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class ChristmasEventShop;

// The swipe-merge game.
// Not built yet.
class SwipeMergeGameManager : public Component {
 public:
  void SetStartButton();

  ChristmasEventShop* christmasEventShop = nullptr;
};

}  // namespace gorvik
