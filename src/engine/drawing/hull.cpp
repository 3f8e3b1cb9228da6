#include "engine/drawing/hull.h"

#include <algorithm>
#include <cstddef>

#include "engine/drawing/bitmap.h"

namespace gorvik {
namespace {

constexpr std::size_t kMaxCorners = 8;
constexpr unsigned kOpaque = 128;
// Both are shares of the picture's side.
constexpr float kMinThickness = 0.16f;
constexpr float kMinEdge = 0.08f;

// Positive where the way from a over b to c turns left; twice the area of that triangle.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The outer corners of each row's first and last opaque pixel, with y up.
std::vector<Vec2> RowEnds(const Bitmap& bitmap) {
  std::vector<Vec2> points;
  for (int y = 0; y < bitmap.height; ++y) {
    int left = 0;
    int right = bitmap.width;
    while (left < right && bitmap.Alpha(left, y) < kOpaque) ++left;
    while (left < right && bitmap.Alpha(right - 1, y) < kOpaque) --right;
    if (left == right) continue;
    for (const int x : {left, right}) {
      for (const int row : {y, y + 1}) {
        points.push_back({static_cast<float>(x) / static_cast<float>(bitmap.width) - 0.5f,
                          0.5f - static_cast<float>(row) / static_cast<float>(bitmap.height)});
      }
    }
  }
  return points;
}

// Andrew's monotone chain.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  std::vector<Vec2> hull;
  for (int half = 0; half < 2; ++half) {
    const std::size_t start = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 1e-6f) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

// Drops the corners that add the least area, and those that crowd a neighbour.
void Simplify(std::vector<Vec2>& hull) {
  while (hull.size() > 3) {
    const std::size_t count = hull.size();
    std::size_t cheapest = count;
    float leastLoss = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 before = hull[(i + count - 1) % count];
      const Vec2 after = hull[(i + 1) % count];
      const bool crowded = std::min((hull[i] - before).Length(), (hull[i] - after).Length()) < kMinEdge;
      if (count <= kMaxCorners && !crowded) continue;
      const float loss = Turn(before, hull[i], after);
      if (cheapest == count || loss < leastLoss) {
        cheapest = i;
        leastLoss = loss;
      }
    }
    if (cheapest == count) return;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(cheapest));
  }
}

// The least, over all edges, of the distance to the farthest corner.
float Thickness(const std::vector<Vec2>& hull) {
  float thickness = 1;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const Vec2 from = hull[i];
    const Vec2 to = hull[(i + 1) % hull.size()];
    float farthest = 0;
    for (const Vec2 corner : hull) farthest = std::max(farthest, Turn(from, to, corner));
    thickness = std::min(thickness, farthest / (to - from).Length());
  }
  return thickness;
}

std::vector<Vec2> Corners(const Rect& box) {
  return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

// Every corner grown into a small square.
std::vector<Vec2> Thickened(const std::vector<Vec2>& hull) {
  std::vector<Vec2> points;
  for (const Vec2 corner : hull) {
    constexpr float kReach = 0.5f - kMinThickness / 2;
    const Vec2 center{std::clamp(corner.x, -kReach, kReach), std::clamp(corner.y, -kReach, kReach)};
    for (const Vec2 point : Corners(Rect::Around(center, {kMinThickness, kMinThickness}))) {
      points.push_back(point);
    }
  }
  return ConvexHull(std::move(points));
}

}  // namespace

std::vector<Vec2> HullOf(const Bitmap& bitmap) {
  std::vector<Vec2> points = RowEnds(bitmap);
  if (points.empty()) return Corners(Rect::Around({}, {1, 1}));
  std::vector<Vec2> hull = ConvexHull(std::move(points));
  if (Thickness(hull) < kMinThickness) hull = Thickened(hull);
  Simplify(hull);
  return hull;
}

}  // namespace gorvik
