#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The research lab.
// Not built yet.
class TechTreeManager : public Component {
 public:
  void UpdateLines();
  void UpdateTechTrees() {}
  void OnPage();
};

}  // namespace gorvik
