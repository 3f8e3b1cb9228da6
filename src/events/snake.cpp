/*
 * Queues the turns of the snake and moves it one cell per step. A step takes one direction from
 * the controller, tests the cell ahead and only then changes the body, so a crash alters nothing.
 * Directions have y pointing up while rows count downwards, which is why y changes sign between
 * the two.
 */
#include "events/snake.h"

#include <algorithm>
#include <utility>

#include "engine/random.h"

namespace gorvik {

bool Controller::Enqueue(IntVector2 direction) {
  if (IntVector2{-direction.x, -direction.y} == lastDirection_) return false;
  queue_.push_back(direction);
  lastDirection_ = direction;
  return true;
}

IntVector2 Controller::NextDirection() {
  if (queue_.empty()) return lastDirection_;
  const IntVector2 direction = queue_.front();
  queue_.pop_front();
  return direction;
}

IntVector2 Snake::NextHeadPosition(IntVector2 direction) const {
  // Up is {0, 1}, so a head at {5, 12} goes to {5, 11}.
  return {Head().x + direction.x, Head().y - direction.y};
}

Snake::Outcome Snake::Move(IntVector2 direction, Random& random) {
  const IntVector2 next = NextHeadPosition(direction);
  const bool outside = next.x < 0 || next.x >= kColumns || next.y < 0 || next.y >= kRows;
  // The tail's cell is free by the time the head arrives.
  if (outside || std::find(body.begin() + 1, body.end(), next) != body.end()) return Outcome::Crashed;

  const bool ate = next == applePosition;
  body.push_back(next);
  if (ate || std::exchange(firstMove, false)) {
    bulges.push_back(next);
  } else {
    // The bulge goes in the same step in which the tail leaves its cell.
    std::erase(bulges, body.front());
    body.pop_front();
  }
  if (!ate) return Outcome::Moved;
  PlantAnApple(random);
  return Outcome::Ate;
}

void Snake::PlantAnApple(Random& random) {
  std::vector<IntVector2> free;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      if (std::ranges::find(body, IntVector2{x, y}) == body.end()) free.push_back({x, y});
    }
  }
  // Cleared first, so that a full board is left without an apple.
  applePosition.reset();
  if (!free.empty()) applePosition = free[random.Range(0, static_cast<int>(free.size()))];
}

}  // namespace gorvik
