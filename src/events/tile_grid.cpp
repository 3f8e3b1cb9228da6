/*
 * Works out moves, new tiles and the end of the game on a plain array of numbers. Move changes the
 * numbers at once and returns the slides for whoever displays them, relying on CellOf to treat all
 * four directions alike.
 */
#include "events/tile_grid.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/random.h"

namespace gorvik {
namespace {

constexpr int kSide = TileGrid::kSide;

// The cell of a row or column that is `depth` cells from the edge toward which the tiles slide.
int CellOf(Swipe swipe, int lane, int depth) {
  // Right, lane 1, depth 0 gives along 3 and cell 1 * 4 + 3 = 7.
  const int along = swipe == Swipe::Up || swipe == Swipe::Left ? depth : kSide - 1 - depth;
  return swipe == Swipe::Up || swipe == Swipe::Down ? along * kSide + lane : lane * kSide + along;
}

}  // namespace

int TileGrid::Grown(int number) {
  return std::min(number * 2, kLargestNumber);
}

std::vector<TileSlide> TileGrid::Move(Swipe swipe) {
  std::vector<TileSlide> slides;
  for (int lane = 0; lane < kSide; ++lane) {
    int settled = 0;
    int mergeable = 0;
    for (int depth = 0; depth < kSide; ++depth) {
      const int from = CellOf(swipe, lane, depth);
      const int number = std::exchange(numbers[from], 0);
      if (number == 0) continue;
      const bool merges = number == mergeable;
      // Sliding 2 2 4 0 left, the second 2 joins cell 0 as 4, and the old 4 settles in cell 1
      // without merging, because `mergeable` was reset to 0.
      const int to = CellOf(swipe, lane, merges ? settled - 1 : settled++);
      numbers[to] = merges ? Grown(number) : number;
      mergeable = merges ? 0 : number;
      if (to != from) slides.push_back({from, to, merges});
    }
  }
  return slides;
}

int TileGrid::Spawn(Random& random) {
  const int number = kSmallestNumber << random.Range(0, 2);
  // Starts at a random cell and steps on, wrapping round, to the first free one.
  int cell = random.Range(0, kSize);
  while (numbers[cell] != 0) cell = (cell + 1) % kSize;
  numbers[cell] = number;
  return cell;
}

int TileGrid::TileCount() const {
  return kSize - static_cast<int>(std::ranges::count(numbers, 0));
}

int TileGrid::ReturnScoreType2() const {
  return std::accumulate(numbers.begin(), numbers.end(), 0);
}

bool TileGrid::CheckForGameOver() const {
  TileGrid trial = *this;
  // Two directions are enough: on a full board only equal neighbours can move, and Left and Up
  // find every such pair.
  return TileCount() == kSize && trial.Move(Swipe::Left).empty() && trial.Move(Swipe::Up).empty();
}

}  // namespace gorvik
