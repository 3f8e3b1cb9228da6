#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace gorvik {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::sqrt(x * x + y * y); }

  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
};

// The unit vector at an angle counted anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

inline float AngleOf(Vec2 v) {
  return std::atan2(v.y, v.x) / kRadiansPerDegree;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

// With y up, `min` is the bottom left corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  // The point at a fraction of the width and of the height.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Rect Intersection(const Rect& other) const;
};

// Straight (not premultiplied) colour.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    constexpr auto kChannel = [](std::uint32_t bits) { return static_cast<float>(bits & 0xff) / 255; };
    return {kChannel(rgb >> 16), kChannel(rgb >> 8), kChannel(rgb), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// A map from one plane to another, given by where the axes and the origin land.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  // The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
  // A flattened map has no inverse; this one then maps everything to the origin.
  Affine Inverse() const;

  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer.Apply(inner.origin)};
  }
};

}  // namespace gorvik
