/*
 * Checks the score and shop arithmetic of the events at its limits.
 */
#include "events/event_rules.h"

#include <gtest/gtest.h>

#include <limits>

#include "events/event_goods.h"

namespace gorvik {
namespace {

TEST(EventRules, ScoresSaturate) {
  constexpr int kMost = std::numeric_limits<int>::max();
  EXPECT_EQ(AddStaked(5, 10, 3), 35);
  EXPECT_EQ(AddStaked(5, 10, kMost), kMost);
}

TEST(EventGoods, OffersFollowTheNewestPieceOwned) {
  // A newest piece of 1 counts as 3; the steps are then subtracted, stopping at row 0.
  const int kCases[][3] = {{10, 0, 10}, {10, 4, 6}, {1, 0, 3}, {1, 3, 0}, {1, 4, 0}};
  for (const auto& [newest, steps, row] : kCases) EXPECT_EQ(event_goods::OfferedRow(newest, steps), row);
}

TEST(EventGoods, RestocksGetDearerAfterTwoFreeOnes) {
  // After the two free restocks, atFirstPrice of them cost 50 and later ones triple that.
  const int kCases[][3] = {{0, 2, 0}, {1, 2, 0}, {2, 2, 50}, {4, 2, 150}, {1, 0, 0}, {2, 0, 150}};
  for (const auto& [done, atFirstPrice, price] : kCases) {
    EXPECT_EQ(event_goods::RestockPrice(done, 50, atFirstPrice), price) << done;
  }
}

}  // namespace
}  // namespace gorvik
