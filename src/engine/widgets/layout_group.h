#pragma once

#include "engine/component.h"
#include "engine/drawing/fonts.h"

namespace gorvik {

// Lines up the active children of its node in rows, from the top left, every frame while it is shown.
class LayoutGroup : public Component {
 public:
  static constexpr int kOneRow = 1 << 20;

  // 1 makes a column, kOneRow a row, anything between a grid.
  int columns = 1;
  Vec2 spacing;
  Vec2 padding;
  // Where each row sits across the node, and where the block of rows sits from the top.
  Align align = Align::Center;
  Align verticalAlign = Align::Start;
  // Gives the node the size of what it holds.
  bool fitsWidth = false;
  bool fitsHeight = false;

  // Lays out at once, inner groups first, for a caller that needs the positions now.
  void Rebuild();

  void LateUpdate() override { Rebuild(); }
};

}  // namespace gorvik
