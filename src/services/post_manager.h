#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The mail box.
// Not built yet.
class PostManager : public Component {
 public:
  void OpenPage();
  void ReturnAllPostBoxes();
};

}  // namespace gorvik
