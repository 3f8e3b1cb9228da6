#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The button that starts, pauses and resumes auto mode.
class AutoBtn : public Component {
 public:
  Button* myBtn = nullptr;
  // What is left of the boost.
  Image* gauge = nullptr;
  // While the boost lasts, one of these two is shown.
  Node* enable = nullptr;
  Node* pauseBtn = nullptr;
};

}  // namespace gorvik
