#pragma once

#include <vector>

#include "engine/component.h"

namespace gorvik {

class BottomMenuButton;

// Makes each tab of the bottom bar a little wider than its share of the bar, so that neighbours overlap and
// no seam shows between them.
class BottomLineSizeFitter : public Component {
 public:
  // Gives every tab's button the width (W + 2n) / n, W being this node's width and n the number of tabs. A
  // button that stretches with its tab keeps the overlap when the window is resized.
  void OnStart();

  std::vector<BottomMenuButton*> buttons;
};

}  // namespace gorvik
