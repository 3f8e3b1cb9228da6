#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Gives tongs back over time.
// Not built yet.
class CollectRecharger : public Component {
 public:
  void OnStart();
  void GetBackgroundBonus(float seconds);
};

}  // namespace gorvik
