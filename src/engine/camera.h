#pragma once

#include "engine/component.h"

namespace gorvik {

// Looks at the world from its node, which shows in the centre of the screen. The node's parent is the rig.
class Camera : public Component {
 public:
  static constexpr float kCanvasUnitsPerWorldUnit = 100;

  static Camera& main();

  Node& rig() const { return *node().parent(); }
  // Half the height of the view, in world units.
  float orthographicSize() const;
  Affine WorldToCanvas() const;
  Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToCanvas().Apply(world); }
};

}  // namespace gorvik
