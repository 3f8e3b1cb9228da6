/*
 * Stores a collider's shape, and enters it into the simulation around its node or removes it as it
 * is enabled or disabled. The shape setters end in SetPolygon, which raises reshaped_ and does not
 * call the simulation.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/drawing/pictures.h"
#include "engine/physics/simulation.h"

namespace gorvik {

Collider& Collider::SetBox(Vec2 size, Vec2 center) {
  const Rect box = Rect::Around(center, size);
  return SetPolygon({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
}

Collider& Collider::SetCircle(float radius, Vec2 center) {
  radius_ = radius;
  return SetPolygon({center});
}

Collider& Collider::SetPolygon(std::vector<Vec2> corners) {
  corners_ = std::move(corners);
  reshaped_ = true;
  return *this;
}

Collider& Collider::SetHull(const Picture& picture, Vec2 size) {
  std::vector<Vec2> corners = picture.Hull();
  for (Vec2& corner : corners) corner = corner * size;
  return SetPolygon(std::move(corners));
}

void Collider::OnEnable() {
  if (const auto simulation = Simulation::Around(node())) simulation->Invite(*this);
}

void Collider::OnDisable() {
  // Skipped when the simulation is already gone, which the weak pointer allows.
  if (const auto simulation = simulation_.lock()) simulation->Remove(*this);
}

}  // namespace gorvik
