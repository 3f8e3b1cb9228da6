/*
 * Steps a 64-bit state and scrambles it into draws; a ranged draw costs one step, and an empty int
 * range none.
 */
#include "engine/random.h"

#include "engine/engine.h"

namespace gorvik {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits, as INT_MAX minus INT_MIN overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
  return min + (max - min) * static_cast<float>(Value());
}

double Random::Value() {
  // 53 bits fit a double exactly, so no draw rounds up to 1.
  return static_cast<double>(Next() >> 11) * 0x1p-53;
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

Random& Rng() {
  return Engine::current().random;
}

Random& CosmeticRng() {
  return Engine::current().cosmeticRandom;
}

}  // namespace gorvik
