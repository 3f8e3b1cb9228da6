#pragma once

#include <string>

#include "core/scene_classes.h"

namespace gorvik {

class Node;

// The locked look of a control that opens later, which its manager shows until the control opens.
struct LockCover {
  Node* root = nullptr;
  // What opens it, under the lock.
  Text* condition = nullptr;

  void Show(bool locked, const std::string& what = "") const;
};

// "World 3", for a control that opens with the third world.
std::string WorldNeeded(int worlds);

}  // namespace gorvik
