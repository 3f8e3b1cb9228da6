#pragma once

#include "engine/component.h"

namespace gorvik {

// Looks at the world from its node, which shows in the centre of the screen. The node's parent is the rig.
class Camera : public Component {
 public:
  static constexpr float kCanvasUnitsPerWorldUnit = 100;

  static Camera& main();

  Node& rig() const { return *node().parent(); }
  // Half the height of the view at a zoom of 1, in world units.
  float orthographicSize() const;
  // How far the view extends from the world's origin to its farther side, in world units.
  float Reach() const;
  Affine WorldToCanvas() const;
  Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToCanvas().Apply(world); }

  // Magnifies the view about the centre of the screen, and then shifts it by `pan` canvas units.
  float zoom = 1;
  Vec2 pan;
};

}  // namespace gorvik
