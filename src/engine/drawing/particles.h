#pragma once

#include <string>
#include <vector>

#include "engine/drawing/graphic.h"

namespace gorvik {

class Picture;

struct FloatRange {
  float min = 0;
  float max = 0;
};

// Lengths are in the units of the emitter's node. Particles start anywhere in its rectangle and move with it.
struct ParticleStyle {
  std::string picture;
  // Each particle takes one of these.
  std::vector<Color> colors{Color{}};
  FloatRange seconds{0.5f, 0.8f};
  FloatRange size{20, 36};
  FloatRange speed{150, 350};
  FloatRange degrees{0, 360};
  FloatRange spin{-180, 180};
  Vec2 gravity;
  // The share of its speed that a particle loses per second.
  float drag = 0;
  // The size at the end of its life, as a factor.
  float endScale = 0.4f;
  // How many Play releases at once, and how many per second follow until Stop.
  int burst = 12;
  float perSecond = 0;
  bool playsOnEnable = false;
};

class Particles : public Graphic {
 public:
  explicit Particles(ParticleStyle style) : style_(std::move(style)) {}

  void Play();
  void Stop() { emitting_ = false; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void Paint(Painter& painter, const Affine& toCanvas, Color tint) const override;
  Rect PaintedArea() const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float angle;
    float spin;
    float size;
    float lifetime;
    Color color;
    float age = 0;
  };

  void Emit();

  ParticleStyle style_;
  const Picture* picture_ = nullptr;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float owed_ = 0;
};

}  // namespace gorvik
