#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace gorvik {

class Picture;
class Simulation;

// A convex shape in its node's own frame, which follows the node's scale. It is part of the nearest Rigidbody
// at or above its node. Without one it is a static body of its own. Resizing, moving or reparenting it is not
// leaving and entering again.
class Collider : public Component {
 public:
  using Listener = std::function<void(Collider& other)>;

  std::string tag;
  // These three are read when the collider joins the simulation. A trigger stops nothing and notices only
  // dynamic bodies, asleep or awake.
  bool isTrigger = false;
  float friction = 0.4f;
  float bounce = 0;

  // Both colliders of a pair hear of it, triggers or not, after the physics step, so a listener may do
  // anything. When one of the two is switched off, both hear of the exit at once: every enter gets its exit,
  // unless the whole scene is ending.
  Listener onEnter;
  Listener onExit;

  // Each returns the collider, for use right after Add.
  Collider& SetBox(Vec2 size, Vec2 center = {});
  // Scaled unevenly, it takes the larger scale.
  Collider& SetCircle(float radius, Vec2 center = {});
  // Three to eight corners, of which the convex hull is taken.
  Collider& SetPolygon(std::vector<Vec2> corners);
  // The outline of a picture that is shown at this size.
  Collider& SetHull(const Picture& picture, Vec2 size);

  // From 0 to PhysicsSpace::kLayerCount - 1.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Simulation;

  // A circle has one corner, its centre.
  std::vector<Vec2> corners_{{}};
  float radius_ = 0.5f;
  int layer_ = 0;
  bool reshaped_ = false;
  std::weak_ptr<Simulation> simulation_;
};

}  // namespace gorvik
