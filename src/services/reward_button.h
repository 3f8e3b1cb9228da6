#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// One offer of a reward-video page.
// Not built yet.
class RewardButton : public Component {
 public:
  Button* myBtn = nullptr;
  Node* activatePanel = nullptr;
  Text* countDown = nullptr;
  Node* freeSign = nullptr;
};

}  // namespace gorvik
