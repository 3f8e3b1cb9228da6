#pragma once

#include <deque>
#include <optional>
#include <vector>

namespace gorvik {

class Random;

// A cell of the snake's board, counted from the top left, or a direction, in which y points up.
struct IntVector2 {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(IntVector2, IntVector2) = default;
};

namespace heading {
inline constexpr IntVector2 kUp{0, 1};
inline constexpr IntVector2 kDown{0, -1};
inline constexpr IntVector2 kLeft{-1, 0};
inline constexpr IntVector2 kRight{1, 0};
}  // namespace heading

// The turns that wait for their step. Each is judged against the course that the snake will have by then.
class Controller {
 public:
  // Refuses only the opposite of the last course queued: the snake never reverses onto itself.
  bool Enqueue(IntVector2 direction);
  IntVector2 NextDirection();
  // The course that the snake will have once the queue is done.
  IntVector2 LastDirection() const { return lastDirection_; }

  // A play waits for its first tap, which has begun once `onBtn` is set.
  bool isFirst = true;
  bool onBtn = false;

 private:
  std::deque<IntVector2> queue_{heading::kUp};
  IntVector2 lastDirection_ = heading::kUp;
};

// The snake and its food on their board, as a play begins unless told otherwise.
struct Snake {
  enum class Outcome { Moved, Ate, Crashed };

  static constexpr int kColumns = 10;
  static constexpr int kRows = 15;

  IntVector2 Head() const { return body.back(); }
  IntVector2 NextHeadPosition(IntVector2 direction) const;
  // A crash leaves everything where it was.
  Outcome Move(IntVector2 direction, Random& random);

  // From the tail to the head.
  std::deque<IntVector2> body{{5, 13}, {5, 12}};
  // Where it has grown; each lasts until the tail has passed.
  std::vector<IntVector2> bulges;
  // None once the snake fills the board.
  std::optional<IntVector2> applePosition = IntVector2{5, 5};
  // The first step makes it longer.
  bool firstMove = true;

 private:
  void PlantAnApple(Random& random);
};

}  // namespace gorvik
