/*
 * Defines the gallery pages of the book and snake events. During gives an entry its event's
 * settings and the unlocked themes, and reach does the rest. The ways build on one another:
 * StartPlay opens the game with a stake of 2, StackSome drops books from there, and Collapse,
 * Pause and Resume carry on after it.
 */
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "dev/event_setup.h"
#include "dev/gallery/gallery.h"

namespace gorvik {
namespace {

using enum EventState;

// The prefix is added here, so callers pass page-book for event-page-book.
GalleryPage During(EventState event, const std::string& name, std::function<void(Driver&)> reach,
                   double settle = 0.6) {
  return {.name = "event-" + name,
          .prepare = UnlockEvents,
          .reach = std::move(reach),
          .settle = settle,
          .settings = EventSettings(event)};
}

void OpenGuide(Driver& game) {
  OpenEventPage(game);
  game.TapWhenReady("guideBtn");
}

void OpenShop(Driver& game) {
  Hub().AddPlayerBook(3000);
  OpenEventPage(game);
  game.TapWhenReady("eventShop.openBtn");
  game.TapWhenReady("contents[3].myBtn");
}

void RunOutOfTokens(Driver& game) {
  // Both are emptied before the game opens, so its start area shows up with nothing to pay with.
  Record().token_Book = 0;
  Record().gem = 0;
  OpenEventGame(game);
}

void OpenStake(Driver& game) {
  OpenEventGame(game);
  game.TapWhenReady("startButton");
  game.TapWhenReady("setBtn_Up");
}

void StartPlay(Driver& game) {
  OpenEventGame(game);
  StartStakedPlay(game, 2);
}

void StackSome(Driver& game, int books) {
  // The six segments add up to 0, so a full round of books leans to neither side. Book 7 takes
  // index 1 again, and a stack of 68 is eleven rounds and two more.
  constexpr int kZigzag[] = {1, 2, 0, -2, -1, 0};
  StartPlay(game);
  for (int book = 0; book < books; ++book) DropBookAt(game, kZigzag[book % std::size(kZigzag)]);
}

void Collapse(Driver& game) {
  StackSome(game, 3);
  // After books at 1, 2 and 0, three in a row at segment 3 hang far to one side and bring the
  // stack down.
  for (int segment : {3, 3, 3}) DropBookAt(game, segment);
}

void Pause(Driver& game) {
  StackSome(game, 2);
  game.Tap("pauseBtn");
}

void Resume(Driver& game) {
  Pause(game);
  game.TapWhenReady("restartBtn");
}

void Feed(Driver& game) {
  StartPlay(game);
  // The tap sets the snake going, which FeedSnake waits for before it steers.
  game.Tap(game.windowSize / 2);
  FeedSnake(game, 9);
}

const GalleryPages kPages{
    During(EventBook, "page-book", OpenEventPage),
    During(EventSnake, "page-snake", OpenEventPage),
    During(EventBook, "shop", OpenShop),
    During(EventBook, "no-tokens", RunOutOfTokens),
    During(EventBook, "stake", OpenStake),
    During(EventBook, "pause", Pause),
    During(EventBook, "resume", Resume),
    During(EventBook, "result", Collapse, 4.1),
    {.name = "result-burst-books",
     .prepare = UnlockEvents,
     .reach = Collapse,
     .settle = 3.5,
     .frames = 6,
     .frameEvery = 0.12,
     .settings = EventSettings(EventBook)},
    During(EventBook, "book-guide", OpenGuide),
    During(EventBook, "book-start", OpenEventGame),
    During(
        EventBook, "book-play", [](Driver& game) { StackSome(game, 3); }, 0.33),
    During(EventBook, "book-high", [](Driver& game) { StackSome(game, 68); }),
    During(EventBook, "book-collapse", Collapse, 1.1),
    During(EventSnake, "snake-guide", OpenGuide),
    During(EventSnake, "snake-start", OpenEventGame),
    During(EventSnake, "snake-ready", StartPlay),
    During(EventSnake, "snake-play", Feed, 0.1),
    During(EventSnake, "snake-crash",
           [](Driver& game) {
             Feed(game);
             // Nobody steers after the ninth meal, so the snake runs on until it crashes and the
             // pause button goes.
             game.WaitUntilHidden("pauseBtn");
           }),
};

}  // namespace
}  // namespace gorvik
