#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The balloon that offers diamonds for a video.
// Not built yet.
class BubbleEvent : public Component {
 public:
  void OnStart();
  void CloseBubble();
  void Cheat();
};

}  // namespace gorvik
