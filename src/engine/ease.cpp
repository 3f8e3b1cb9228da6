/*
 * Shapes progress and interpolates values over time: a curve finds the two keys around a moment
 * and blends them with the easing of the later one.
 */
#include "engine/ease.h"

#include <algorithm>

#include "engine/geometry.h"

namespace gorvik {
namespace {

// Dips below zero first, to about -0.088 at t = 0.5.
float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each an arc with a quarter of the height of the one before.
float OutBounce(float t) {
  // The arcs meet at height 1, where x is 1, 2 and 2.5; t = 0.5 gives x = 1.375 and the value
  // 0.765625.
  const float x = t * 2.75f;
  const auto arc = [x](float apexTime, float apex) { return (x - apexTime) * (x - apexTime) + apex; };
  if (x < 1) return arc(0, 0);
  if (x < 2) return arc(1.5f, 0.75f);
  if (x < 2.5f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(rest);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
  }
  return t;
}

float Curve::operator()(float time) const {
  // Needs at least one key, sorted by time. The key found is strictly later than time and the one
  // before it is not, so the division below is never by zero, even if two keys share a time.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Key& previous = *(next - 1);
  return Lerp(previous.value, next->value,
              Eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace gorvik
