#pragma once

#include "engine/component.h"

namespace gorvik {

// Tells whether the list on its node is being dragged, for a page whose other touches must wait meanwhile.
// It goes on the node after the list.
class ScrollRectClickCheck : public Component {
 public:
  void OnCreate() override;
  void OnDisable() override { isScrolling = false; }

  bool isScrolling = false;
};

}  // namespace gorvik
