#pragma once

#include <cstdint>

namespace gorvik {

// A small generator whose draws are the same on every machine and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From `min` up to but not including `max`; `min` when that leaves nothing.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);
  // From 0 up to but not including 1.
  double Value();

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

// The running game's generator, for everything that can reach the record.
Random& Rng();
// The generator for sparks and shakes, so that retouching an effect changes no seeded game.
Random& CosmeticRng();

}  // namespace gorvik
