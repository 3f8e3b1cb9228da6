#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The side menu and its dots.
// Not built yet.
class BurgerMenu : public Component {
 public:
  void Open();
  void Exit();
  void CallNotice();
};

}  // namespace gorvik
