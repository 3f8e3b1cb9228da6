#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The status page.
// Not built yet.
class InfoManager : public Component {
 public:
  void SetStatus();
  void ExitPage();
};

}  // namespace gorvik
