/*
 * Checks how a dropped book is judged and how the moving gauge maps its position to a segment.
 * Drop compares a book with the top one and adds its segment to a running balance, so the order of
 * the drops matters.
 */
#include "events/book_tower.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace gorvik {
namespace {

using enum BookTower::Verdict;

TEST(BookTower, JudgesTheLastBookByOverhangAndBalance) {
  // A step of up to 3 segments from the book below holds, 4 collapses and 5 falls. The balance is
  // the sum clamped to 10 either way, and reaching that limit collapses the tower too: 3+3+3+1
  // does so although its last step is only 2.
  const struct {
    bool onStartStack;
    std::vector<int> segments;
    BookTower::Verdict last;
    int balance;
  } kCases[] = {
      {true, {0}, Placed, 0},
      {true, {3, 0, -3}, Placed, 0},
      {true, {3, 3, 3}, Placed, 9},
      {true, {3, 3, 3, 1}, Collapses, 10},
      {true, {-3, -6, -6}, Collapses, -10},
      {true, {-1, -5}, Collapses, -6},
      {true, {-1, -6}, Falls, -7},
      {true, {3, 3, 1, 6}, Falls, 10},
      {true, {6}, Falls, 6},
      // The first book has nothing below it to miss.
      {false, {6}, Placed, 6},
      {false, {-6, -1}, Falls, -7},
  };
  for (const auto& [onStartStack, segments, last, balance] : kCases) {
    SCOPED_TRACE(testing::PrintToString(segments));
    BookTower tower;
    if (onStartStack) tower.topSegment = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      EXPECT_EQ(tower.Drop(segments[i]), i + 1 == segments.size() ? last : Placed);
    }
    EXPECT_EQ(tower.balanceGauge, balance);
  }
}

TEST(GaugeSweep, SegmentsIncludeTheirLeftEdge) {
  // Segments are 36 wide and centred on 0, so segment 0 runs from -18 up to but not including 18.
  const std::pair<float, std::optional<int>> kCases[] = {{-234.1f, {}}, {-234, -6}, {-18.1f, -1}, {-18, 0},
                                                         {17.9f, 0},    {18, 1},    {233.9f, 6},  {234, {}}};
  for (const auto& [x, segment] : kCases) EXPECT_EQ(GaugeSweep::FindSegment(x), segment) << x;
}

TEST(GaugeSweep, TurnsAtBothEndsAndKeepsASegmentBeyondThem) {
  GaugeSweep sweep;
  std::set<int> seen;
  for (int frame = 0; frame < 200; ++frame) {
    // A step of 25 is narrower than a segment, so none of the 13 from -6 to 6 is skipped.
    sweep.Advance(25);
    EXPECT_LT(std::abs(sweep.x), GaugeSweep::kLimit + 25);
    if (std::abs(sweep.x) > GaugeSweep::kLimit) EXPECT_EQ(std::abs(sweep.segment), 6);
    seen.insert(sweep.segment);
  }
  EXPECT_EQ(seen.size(), 13U);
}

}  // namespace
}  // namespace gorvik
