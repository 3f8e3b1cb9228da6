#pragma once

#include "engine/component.h"

namespace gorvik {

// Drifts about a canvas from its centre, short of its edges, and leaves every edge in a new random direction.
class BouncingImage : public Component {
 public:
  void Start() override { Turn(); }
  void Update() override;

  float speed = 400;
  // Whose size, less a margin all round, the image keeps within.
  const Node* canvas = nullptr;
  // A unit vector, or none at all.
  Vec2 direction;
  Vec2 canvasSize;

 private:
  void Turn();
};

}  // namespace gorvik
