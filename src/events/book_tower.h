#pragma once

#include <optional>

namespace gorvik {

// The pointer that sweeps over the gauge's segments, -6 to 6.
class GaugeSweep {
 public:
  static constexpr int kLastSegment = 6;
  static constexpr float kSegmentWidth = 36;
  static constexpr float kLimit = kSegmentWidth * (kLastSegment + 0.5f);

  static std::optional<int> FindSegment(float position);

  // Beyond the gauge's ends the segment stays what it was.
  void Advance(float distance);

  float x = 0;
  int segment = 0;
  bool movingRight = true;
};

// Judges each book against the one below it and against the tower's balance.
class BookTower {
 public:
  enum class Verdict { Placed, Collapses, Falls };

  static constexpr int kFullTilt = 10;
  // How many segments a book may lie off the one below.
  static constexpr int kReach = 3;

  Verdict Drop(int segment);

  // The sum of the segments dropped from, within the full tilt either way.
  int balanceGauge = 0;
  // Where the top book lies; none before the first.
  std::optional<int> topSegment;
};

}  // namespace gorvik
