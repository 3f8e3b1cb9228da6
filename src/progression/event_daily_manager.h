#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The holiday attendance.
// Not built yet.
class EventDailyManager : public Component {
 public:
  void OnStart();
};

}  // namespace gorvik
