/*
 * Holds the rectangle and affine map operations that need more than a line.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace gorvik {

// Rectangles that lie apart give a max below min, which IsEmpty reports.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
  // The y axis is the x axis turned a quarter: at 90 degrees (0, 1) and (-1, 0).
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // A box of 4 by 2 turned by 90 degrees becomes 2 by 4.
  return Rect::Around(Apply(rect.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                             std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-20f) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Needs the inverted axes, so it comes second.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace gorvik
