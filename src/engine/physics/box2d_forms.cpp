/*
 * Prepares polygons and masses for Box2D, and composes node transforms up to an ancestor.
 */
#include "engine/physics/box2d_forms.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "engine/node.h"

namespace gorvik {
namespace {

constexpr float kLeastThickness = 4 * b2_linearSlop;

}  // namespace

b2Vec2 ToBox2D(Vec2 v) {
  return {v.x, v.y};
}

void SetSafePolygon(b2PolygonShape& polygon, std::span<const Vec2> corners) {
  corners = corners.first(std::min<size_t>(corners.size(), b2_maxPolygonVertices));
  Vec2 start = corners.empty() ? Vec2{} : corners.front();
  Vec2 chord;
  // Finds the longest chord between two corners; the spread of the corners across it tells how
  // thin the shape is.
  for (Vec2 from : corners) {
    for (Vec2 to : corners) {
      if ((to - from).Length() <= chord.Length()) continue;
      start = from;
      chord = to - from;
    }
  }
  // The floor keeps the division below from zero when all corners coincide.
  const float length = std::max(chord.Length(), kLeastThickness);
  std::vector<b2Vec2> points;
  float left = 0;
  float right = 0;
  for (Vec2 corner : corners) {
    const float offChord = b2Cross(ToBox2D(chord), ToBox2D(corner - start)) / length;
    left = std::max(left, offChord);
    right = std::min(right, offChord);
    points.push_back(ToBox2D(corner));
  }
  // Corners (0,0), (1,0) and (2,0) spread by 0, so they become a box 2 long around (1,0).
  if (left - right >= kLeastThickness) {
    polygon.Set(points.data(), static_cast<int>(points.size()));
  } else {
    polygon.SetAsBox(length / 2, kLeastThickness / 2, ToBox2D(start + chord / 2),
                     AngleOf(chord) * kRadiansPerDegree);
  }
}

void SetMass(b2Body& body, float kilograms) {
  body.ResetMassData();
  // A body without mass is left alone, as the ratio below would divide by zero.
  if (kilograms <= 0 || body.GetMass() <= 0) return;
  b2MassData data{kilograms, body.GetLocalCenter(), body.GetInertia() * kilograms / body.GetMass()};
  body.SetMassData(&data);
}

Affine ToAncestor(const Node* node, const Node& ancestor) {
  Affine map;
  // Each parent multiplies from the left; if the ancestor is not on the way up, the map ends in
  // the root's frame.
  for (; node && node != &ancestor; node = node->parent()) {
    map = Affine::From(node->localPosition(), node->rotation(), node->scale()) * map;
  }
  return map;
}

}  // namespace gorvik
