/*
 * The arithmetic of the book game: a pointer position becomes a segment, and a segment becomes a
 * verdict.
 */
#include "events/book_tower.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/numbers.h"

namespace gorvik {

std::optional<int> GaugeSweep::FindSegment(float position) {
  if (position < -kLimit || position >= kLimit) return std::nullopt;
  return std::min(ToInt((position + kLimit) / kSegmentWidth) - kLastSegment, kLastSegment);
}

void GaugeSweep::Advance(float distance) {
  // The side sets the direction, rather than a flip, so a pointer still beyond the end a frame
  // later keeps heading back.
  if (std::abs(x) >= kLimit) movingRight = x < 0;
  x += movingRight ? distance : -distance;
  segment = FindSegment(x).value_or(segment);
}

BookTower::Verdict BookTower::Drop(int segment) {
  balanceGauge = std::clamp(balanceGauge + segment, -kFullTilt, kFullTilt);
  // A first book has nothing below it to miss.
  const int overhang = std::abs(segment - std::exchange(topSegment, segment).value_or(segment));
  // Off by 4 collapses the tower; off by 5 or more misses it.
  if (overhang > kReach + 1) return Verdict::Falls;
  return overhang > kReach || std::abs(balanceGauge) == kFullTilt ? Verdict::Collapses : Verdict::Placed;
}

}  // namespace gorvik
