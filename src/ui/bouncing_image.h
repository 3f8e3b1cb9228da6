#pragma once

#include "engine/component.h"

namespace gorvik {

// Drifts about the canvas from its centre, and leaves every edge in a new random direction.
class BouncingImage : public Component {
 public:
  void Start() override { Turn(); }
  void Update() override;

  float speed = 400;

 private:
  void Turn();

  Vec2 direction_;
};

}  // namespace gorvik
