/*
 * Releases, moves and paints short-lived pictures, in the units of the emitter's node. Play looks
 * up the picture and releases the burst; from then on Update releases more at the style's rate,
 * until Stop or OnDisable, moves what lives and removes what has outlived its time. Paint only
 * reads that state and draws nothing while the picture is missing.
 */
#include "engine/drawing/particles.h"

#include <algorithm>

#include "engine/drawing/painter.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

// The last share of a particle's life, over which it fades.
constexpr float kFadingShare = 0.35f;

float Draw(FloatRange range) {
  return CosmeticRng().Range(range.min, range.max);
}

}  // namespace

void Particles::Play() {
  if (!activeInHierarchy()) return;
  picture_ = Engine::current().pictures().Find(style_.picture);
  emitting_ = true;
  for (int i = 0; i < style_.burst; ++i) Emit();
}

void Particles::OnEnable() {
  if (style_.playsOnEnable) Play();
}

void Particles::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void Particles::Emit() {
  // `colors` must hold at least one entry, as one is picked by index.
  const int color = CosmeticRng().Range(0, static_cast<int>(style_.colors.size()));
  particles_.push_back({.position = node().rect().At({Draw({0, 1}), Draw({0, 1})}),
                        .velocity = Direction(Draw(style_.degrees)) * Draw(style_.speed),
                        .angle = style_.spin.min == style_.spin.max ? 0 : Draw({0, 360}),
                        .spin = Draw(style_.spin),
                        .size = Draw(style_.size),
                        .lifetime = Draw(style_.seconds),
                        .color = style_.colors[color]});
}

void Particles::Update() {
  if (emitting_) {
    // Fractions carry over: with 0.4 left and 2.1 more due, two are released and 0.5 stays owed.
    for (owed_ += style_.perSecond * kFrameTime; owed_ >= 1; --owed_) Emit();
  }
  for (Particle& particle : particles_) {
    // Drag grows with speed, so a fall levels off at gravity / drag: 100 and 2 settle at 50.
    particle.velocity += (style_.gravity - particle.velocity * style_.drag) * kFrameTime;
    particle.position += particle.velocity * kFrameTime;
    particle.angle += particle.spin * kFrameTime;
    particle.age += kFrameTime;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Paint(Painter& painter, const Affine& toCanvas, Color tint) const {
  if (picture_ == nullptr) return;
  const Vec2 aspect{1, picture_->size().y / picture_->size().x};
  // One size for all, so that they share one raster.
  const Vec2 shownSize = aspect * toCanvas.Scale() * style_.size.max;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * Lerp(1.0f, style_.endScale, life);
    const Affine place = toCanvas * Affine::From(particle.position, particle.angle, aspect * size);
    const auto corner = [&](Vec2 uv) { return Vertex{place.Apply(uv - Vec2{0.5f, 0.5f}), uv}; };
    const Quad quad{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    // Full until 0.65 of the life, then falling evenly: at 0.825 the factor is 0.175 / 0.35, or
    // half.
    const float alpha = particle.color.a * tint.a * std::min(1.0f, (1 - life) / kFadingShare);
    painter.DrawQuads(picture_, shownSize, {&quad, 1}, particle.color.WithAlpha(alpha), Blend::Normal);
  }
}

Rect Particles::PaintedArea() const {
  Vec2 reach;
  for (const Particle& particle : particles_) {
    // The whole size is added rather than half, which covers a square at any tilt, as its half
    // diagonal is about 0.71 of its size.
    reach = {std::max(reach.x, std::abs(particle.position.x) + particle.size),
             std::max(reach.y, std::abs(particle.position.y) + particle.size)};
  }
  return {-reach, reach};
}

}  // namespace gorvik
