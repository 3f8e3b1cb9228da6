#pragma once

#include <memory>

#include "engine/component.h"

namespace gorvik {

class Simulation;

// Simulates the bodies and colliders below its node, in that node's own frame, so moving the node disturbs
// nothing. Spaces never touch one another, and one that is switched off stands still. It must be on its node
// before anything below is switched on. Outside every space, bodies and colliders do nothing.
class PhysicsSpace : public Component {
 public:
  static constexpr int kLayerCount = 16;

  // `gravity` is in metres per second squared. Things behave best when they are 0.1 to 10 metres in size.
  explicit PhysicsSpace(float unitsPerMetre = 1, Vec2 gravity = {0, -9.81f});

  // Every pair of layers collides unless told otherwise. This holds for triggers too.
  void SetLayersCollide(int first, int second, bool collide);
  // On by default: nothing passes through a static shape, however fast. A deep pile leaning on its walls
  // makes that many times dearer than the rest of the step.
  void SetContinuous(bool continuous);

  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  friend class Simulation;
  friend int CountBodies(const Node& root);

  std::shared_ptr<Simulation> simulation_;
};

// The bodies that are being simulated in all spaces at and below a node.
int CountBodies(const Node& root);

}  // namespace gorvik
