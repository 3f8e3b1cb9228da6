#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// A bin and the load that lies in it.
// Not built yet.
class TrashCan : public Component {
 public:
  void SetTrashCan();
  void UpdataTrashCan();
  void ScreenSetter();

  int id = 0;
  double totalWeight = 0;
  Node* trashParent = nullptr;
};

}  // namespace gorvik
