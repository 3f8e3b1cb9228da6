#pragma once

#include <span>

#include "engine/geometry.h"

class b2Body;
class b2PolygonShape;
struct b2Vec2;

namespace gorvik {

class Node;

b2Vec2 ToBox2D(Vec2 v);

// The hull of the corners, in metres. One so thin that Box2D would abort on it becomes the thinnest safe box.
void SetSafePolygon(b2PolygonShape& polygon, std::span<const Vec2> corners);

// Recomputes the mass from the shapes, then scales it to `kilograms` unless that is 0.
void SetMass(b2Body& body, float kilograms);

// From a node's frame to that of an ancestor. It is made of local values alone, so it is exact wherever the
// ancestor is and however that is scaled.
Affine ToAncestor(const Node* node, const Node& ancestor);

inline bool SameMap(const Affine& a, const Affine& b) {
  return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

}  // namespace gorvik
