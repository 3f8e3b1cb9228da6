#pragma once

#include <vector>

#include "engine/component.h"

namespace gorvik {

// Keeps the developers' buttons out of a live build.
class CheatCloser : public Component {
 public:
  void Set(bool liveMode) const {
    for (Node* item : cheatItems) item->SetActive(!liveMode);
  }

  std::vector<Node*> cheatItems;
};

}  // namespace gorvik
