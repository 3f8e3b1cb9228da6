#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The button that starts, pauses and resumes auto mode.
// Not built yet.
class AutoBtn : public Component {
 public:
  Button* myBtn = nullptr;
  Image* gauge = nullptr;
  Node* enable = nullptr;
  Node* pauseBtn = nullptr;
};

}  // namespace gorvik
