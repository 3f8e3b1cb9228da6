#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Schedules the reminders to come back.
// Not built yet.
class LocalNotificationManager : public Component {
 public:
  void OnStart();
};

}  // namespace gorvik
