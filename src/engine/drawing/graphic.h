#pragma once

#include "engine/component.h"

namespace gorvik {

class Painter;

enum class TouchRule {
  // Touches pass through.
  Ignore,
  // The touch goes to the nearest trigger at or above this node, if there is one.
  Take,
  // The touch presses nothing, though a drag may still scroll a list around this node.
  Block,
};

// The one thing that a node shows.
class Graphic : public Component {
 public:
  // Multiplies the graphic's own colours.
  Color color;
  TouchRule touchRule = TouchRule::Ignore;
  // In the world, graphics are drawn by rising order and then in tree order. The canvas uses tree order
  // alone.
  int sortingOrder = 0;

  void OnCreate() override { node().graphic = this; }

  // `toCanvas` maps the node's own frame onto the canvas; `tint` is `color` faded by the groups above.
  virtual void Paint(Painter& painter, const Affine& toCanvas, Color tint) const = 0;
  // What Paint may touch, in the node's own frame.
  virtual Rect PaintedArea() const { return node().rect(); }
};

// Fades everything at and below its node. When fully faded none of it is drawn or takes touches, though all
// of it keeps running.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool takesTouches = true;

  void OnCreate() override { node().group = this; }
};

}  // namespace gorvik
