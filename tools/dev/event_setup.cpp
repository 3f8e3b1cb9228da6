/*
 * Prepares the settings and the record for an event, then opens and plays it through taps and
 * arrow keys. OpenEventGame goes by way of OpenEventPage, and StartStakedPlay carries on from the
 * game's start area. DropBookAt and FeedSnake read the running game through Hub() to time their
 * input.
 */
#include "dev/event_setup.h"

#include <cstdlib>
#include <limits>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/random.h"
#include "engine/widgets/button.h"
#include "events/book_stack_game_manager.h"
#include "events/event_page.h"
#include "events/snake_game.h"

namespace gorvik {
namespace {

// Tries each arrow on a copy and takes the one that does not crash and ends nearest the food,
// counted in cells across plus down. With the head at (3,5) and food at (5,5), a step towards it
// leaves 1 and a step aside 3. Ties keep the earlier arrow, and Up is the answer if each one
// crashes.
Key TowardsFood(const Snake& snake) {
  Key best = Key::Up;
  int nearest = std::numeric_limits<int>::max();
  for (const auto& [key, direction] : Game::kArrows) {
    Snake trial = snake;
    Random unused(0);
    if (trial.Move(direction, unused) == Snake::Outcome::Crashed) continue;
    const IntVector2 food = snake.applePosition.value_or(snake.Head());
    const int distance = std::abs(trial.Head().x - food.x) + std::abs(trial.Head().y - food.y);
    if (distance >= nearest) continue;
    nearest = distance;
    best = key;
  }
  return best;
}

}  // namespace

std::map<std::string, std::string> EventSettings(EventState event) {
  return {{"remoteConfig.event_type", RulesOf(event).key},
          {"remoteConfig.is_eventAttendance", "01/01/2999 00:00:00"}};
}

void UnlockEvents(Player& record) {
  record.unlocked_Theme.clear();
  for (int row = 0; row < 3; ++row) record.unlocked_Theme.push_back(Data().theme.listthemeRow[row].theme_id);
}

void OpenEventPage(Driver& game) {
  game.TapWhenReady("EventPage.joinBtn");
}

void OpenEventGame(Driver& game) {
  OpenEventPage(game);
  const EventPage& page = *Hub().eventPage;
  game.TapWhenReady(page.BoxOf(page.eventState).openBtn->Path());
}

void StartStakedPlay(Driver& game, int stake) {
  game.TapWhenReady("startButton");
  // Counting starts at 1, so a stake of 3 takes two taps.
  for (int raised = 1; raised < stake; ++raised) game.TapWhenReady("setBtn_Up");
  game.TapWhenReady("startBtn");
}

void DropBookAt(Driver& game, int segment) {
  const BookStackGameManager& books = *Hub().bookGameManager;
  game.WaitUntil([&] { return !books.touchPause && books.sweep.segment == segment; });
  game.Tap(game.windowSize / 2);
}

void FeedSnake(Driver& game, int meals) {
  const Snake& snake = Hub().snakeGameManager->snake;
  game.WaitUntil([&] { return !snake.firstMove; });
  // The goal is fixed before the loop: a body of 4 with 9 meals runs until it has 13.
  for (const std::size_t grown = snake.body.size() + meals; snake.body.size() < grown;) {
    const IntVector2 head = snake.Head();
    game.PressKey(TowardsFood(snake));
    // A changed head means the move is done, so the next key is chosen from the new cell.
    game.WaitUntil([&] { return snake.Head() != head; }, 1);
  }
}

}  // namespace gorvik
