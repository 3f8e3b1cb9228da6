#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// A tab of the bottom bar.
// Not built yet.
class BottomMenuButton : public Component {
 public:
  void SetNotice();

  Button* myBtn = nullptr;
  Button* enableSign = nullptr;
  Node* unableSign = nullptr;
  Node* noticeIcon = nullptr;
  bool onCluster = false;
  bool onEncy = false;
  bool onTech = false;
  bool onSwipe = false;
};

}  // namespace gorvik
