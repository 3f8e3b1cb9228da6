#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The fever gauge and the fever.
// Not built yet.
class FeverManager : public Component {
 public:
  void CallEffect(const Node& landed);

  bool onNow = false;
};

}  // namespace gorvik
