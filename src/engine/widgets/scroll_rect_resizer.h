#pragma once

#include "engine/component.h"

namespace gorvik {

// Stretches a list that hangs from a point above the middle of its parent down to the parent's bottom: its
// height becomes half the parent's, plus the height of that point over the middle. Its width stays. It takes
// that height as soon as it is shown, since whoever shows it may fill it at once.
class ScrollRectResizer : public Component {
 public:
  void OnEnable() override;

  Node* targetRectTransform = nullptr;
};

}  // namespace gorvik
