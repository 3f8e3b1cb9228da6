#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The running event and its page.
// Not built yet.
class EventPage : public Component {
 public:
  void OnStart();
};

}  // namespace gorvik
