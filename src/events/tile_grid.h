#pragma once

#include <array>
#include <vector>

namespace gorvik {

class Random;

enum class Swipe { Up, Down, Left, Right };

// One tile's way during a move.
struct TileSlide {
  int from;
  int to;
  // It ends inside the tile on `to`, which has grown by a step.
  bool merges;
};

// The rules of the swipe-merge board. Cells are counted row by row from the top left.
struct TileGrid {
  static constexpr int kSide = 4;
  static constexpr int kSize = kSide * kSide;
  static constexpr int kSmallestNumber = 2;
  static constexpr int kLargestNumber = 8192;

  // The next step of the ladder. The last one stays as it is.
  static int Grown(int number);

  // Nothing is returned if nothing can move. A tile made by a merge does not merge again in the same move.
  std::vector<TileSlide> Move(Swipe swipe);
  // Puts one of the two smallest tiles on a free cell, which must exist, and returns that cell.
  int Spawn(Random& random);

  int TileCount() const;
  // The sum of the tiles.
  int ReturnScoreType2() const;
  // The board is full and no move would merge anything.
  bool CheckForGameOver() const;

  // 0 is a free cell.
  std::array<int, kSize> numbers{};
};

}  // namespace gorvik
