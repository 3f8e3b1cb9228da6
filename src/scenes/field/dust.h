#pragma once

#include "scenes/kit/kit.h"

namespace gorvik::field {

// Clouds that burst out to both sides from under something heavy.
class Dust {
 public:
  // `parent` is measured in canvas units, and the weight lands on its origin.
  Dust(Node& parent, float width)
      : left_(AddSide(parent, -width / 2, {135, 185})), right_(AddSide(parent, width / 2, {-5, 45})) {}

  void Play() const {
    left_.Play();
    right_.Play();
  }

 private:
  static Particles& AddSide(Node& parent, float x, FloatRange degrees) {
    return kit::Group(parent, Place::Center(x, 10, 50, 20))
        .Add<Particles>(ParticleStyle{.picture = "puff",
                                      .colors = {kit::kWhite, Color::Hex(0xfff3d6), Color::Hex(0xdfe3f0)},
                                      .seconds = {0.4f, 0.7f},
                                      .size = {50, 105},
                                      .speed = {200, 820},
                                      .degrees = degrees,
                                      .gravity = {0, 260},
                                      .drag = 5,
                                      .endScale = 0.5f,
                                      .burst = 8});
  }

  Particles& left_;
  Particles& right_;
};

}  // namespace gorvik::field
