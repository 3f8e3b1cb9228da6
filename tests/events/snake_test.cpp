/*
 * Checks the snake's movement, growth and food, and the queue of turns that steers it. The back of
 * the body is the head and the front is the tail, and y grows downward. Random only places new
 * food, so outcomes of single moves don't depend on the seed.
 */
#include "events/snake.h"

#include <gtest/gtest.h>

#include "engine/random.h"

namespace gorvik {
namespace {

using namespace heading;
using enum Snake::Outcome;

TEST(Snake, MovesEatsOrCrashes) {
  const struct {
    const char* what;
    std::deque<IntVector2> body;
    IntVector2 direction;
    Snake::Outcome outcome;
    std::size_t length;
  } kCases[] = {
      {"a free cell", {{1, 1}, {2, 1}}, kDown, Moved, 2},
      {"the food", {{5, 7}, {5, 6}}, kUp, Ate, 3},
      {"the top fence", {{1, 1}, {1, 0}}, kUp, Crashed, 2},
      {"the bottom fence", {{1, 13}, {1, 14}}, kDown, Crashed, 2},
      {"the left fence", {{1, 1}, {0, 1}}, kLeft, Crashed, 2},
      {"the right fence", {{8, 1}, {9, 1}}, kRight, Crashed, 2},
      {"the cell that the tail leaves", {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, kUp, Moved, 4},
      {"its own body", {{0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}}, kUp, Crashed, 5},
  };
  for (const auto& [what, body, direction, outcome, length] : kCases) {
    Random random(1);
    Snake snake;
    snake.body = body;
    // The first move always grows the snake, which would spoil the expected lengths.
    snake.firstMove = false;
    // Food starts at {5, 5}, just above the head in the second case. The tail moves away in the
    // same step, so its cell may be entered, while any other body cell is a crash.
    EXPECT_EQ(snake.Move(direction, random), outcome) << what;
    EXPECT_EQ(snake.body.size(), length) << what;
  }
}

TEST(Snake, GrowsOnItsFirstStepAndKeepsTheBulgeUntilTheTailHasPassed) {
  Random random(1);
  Snake snake;
  for (int step = 0; step < 3; ++step) snake.Move(kUp, random);
  // Two cells grow to three on the first step. The bulge stays at {5, 11}, which is the tail's
  // cell after step three and is left on step four.
  EXPECT_EQ(snake.body, (std::deque<IntVector2>{{5, 11}, {5, 10}, {5, 9}}));
  EXPECT_EQ(snake.bulges, (std::vector<IntVector2>{{5, 11}}));
  snake.Move(kUp, random);
  EXPECT_TRUE(snake.bulges.empty());
}

TEST(Snake, FoodGoesOnlyToFreeCellsAndRunsOutOnAFullBoard) {
  Random random(1);
  Snake snake;
  snake.body.clear();
  // Fills all but the last two cells, leaving the head at {7, 14} with {8, 14} and {9, 14} free.
  for (int cell = 0; cell < Snake::kColumns * Snake::kRows - 2; ++cell) {
    snake.body.push_back({cell % Snake::kColumns, cell / Snake::kColumns});
  }
  snake.applePosition = {8, 14};
  EXPECT_EQ(snake.Move(kRight, random), Ate);
  EXPECT_EQ(snake.applePosition, (IntVector2{9, 14}));
  EXPECT_EQ(snake.Move(kRight, random), Ate);
  EXPECT_FALSE(snake.applePosition);
}

TEST(Controller, TakesTurnsInOrderAndNeverReverses) {
  Controller turns;
  EXPECT_FALSE(turns.Enqueue(kDown));
  EXPECT_TRUE(turns.Enqueue(kUp)) << "the present course may be queued again";
  EXPECT_TRUE(turns.Enqueue(kLeft));
  // A turn is checked against the last one queued, here kLeft, and not against the present course.
  EXPECT_FALSE(turns.Enqueue(kRight));
  EXPECT_TRUE(turns.Enqueue(kDown));
  EXPECT_EQ(turns.LastDirection(), kDown);
  // The first kUp is the starting course and the second the queued one. Once the queue is empty,
  // the last direction repeats.
  for (IntVector2 expected : {kUp, kUp, kLeft, kDown, kDown}) EXPECT_EQ(turns.NextDirection(), expected);
}

}  // namespace
}  // namespace gorvik
