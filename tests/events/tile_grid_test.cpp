/*
 * Checks sliding, merging, the end of the game and the spawning of tiles on a 4 by 4 board kept as
 * one array, row by row from the top. Each slide is written once as a lane and replayed in all
 * four directions through the cell lists.
 */
#include "events/tile_grid.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"

namespace gorvik {
namespace {

using Lane = std::array<int, 4>;

// The cells of one lane, from the edge toward which the tiles slide.
const std::pair<Swipe, Lane> kLanes[] = {{Swipe::Left, {4, 5, 6, 7}},
                                         {Swipe::Right, {11, 10, 9, 8}},
                                         {Swipe::Up, {1, 5, 9, 13}},
                                         {Swipe::Down, {15, 11, 7, 3}}};

// Cells outside the lane stay zero, so comparing whole grids also shows that nothing leaked out of
// it.
TileGrid GridWith(const Lane& cells, const Lane& numbers) {
  TileGrid grid;
  for (int i = 0; i < 4; ++i) grid.numbers[cells[i]] = numbers[i];
  return grid;
}

TEST(TileGrid, SlidesAndMergesEachTileAtMostOnceInEveryDirection) {
  // Pairs merge from the edge inward and a merged tile doesn't merge again: 2 2 2 2 gives 4 4, not
  // 8. Two tiles of 8192 become a single 8192, since that is the largest.
  const std::pair<Lane, Lane> cases[] = {
      {{2, 2, 2, 2}, {4, 4, 0, 0}}, {{4, 2, 2, 0}, {4, 4, 0, 0}},          {{2, 2, 4, 0}, {4, 4, 0, 0}},
      {{2, 0, 0, 2}, {4, 0, 0, 0}}, {{0, 2, 2, 2}, {4, 2, 0, 0}},          {{2, 4, 0, 2}, {2, 4, 2, 0}},
      {{2, 4, 8, 0}, {2, 4, 8, 0}}, {{0, 8192, 0, 8192}, {8192, 0, 0, 0}},
  };
  for (const auto& [swipe, cells] : kLanes) {
    for (const auto& [before, after] : cases) {
      TileGrid grid = GridWith(cells, before);
      // An empty result from Move means that the swipe changed nothing.
      EXPECT_EQ(grid.Move(swipe).empty(), before == after);
      EXPECT_EQ(grid.numbers, GridWith(cells, after).numbers);
    }
  }
}

TEST(TileGrid, IsStuckOnlyWhenFullWithoutEqualNeighbours) {
  const TileGrid checkered{{2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 4, 2}};
  // The numbers 64 and 8192 occur nowhere else on the board, so the pair can match only itself.
  // Giving both places as cell 0 with number 0 makes one free cell.
  const auto withPair = [&](int first, int second, int number) {
    TileGrid grid = checkered;
    grid.numbers[first] = grid.numbers[second] = number;
    return grid;
  };
  EXPECT_TRUE(checkered.CheckForGameOver());
  EXPECT_TRUE(withPair(3, 4, 64).CheckForGameOver())
      << "the end of a row does not touch the start of the next";
  EXPECT_FALSE(withPair(14, 15, 64).CheckForGameOver());
  EXPECT_FALSE(withPair(11, 15, 8192).CheckForGameOver());
  EXPECT_FALSE(withPair(0, 0, 0).CheckForGameOver());
}

TEST(TileGrid, SpawnsTheTwoSmallestTilesOnFreeCells) {
  Random random(5);
  TileGrid grid;
  std::set<int> numbers;
  for (int count = 1; count <= TileGrid::kSize; ++count) {
    numbers.insert(grid.numbers[grid.Spawn(random)]);
    // Overwriting an occupied cell would leave the count behind.
    EXPECT_EQ(grid.TileCount(), count);
  }
  EXPECT_EQ(numbers, (std::set{2, 4}));
}

}  // namespace
}  // namespace gorvik
