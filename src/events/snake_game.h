#pragma once

#include "events/pausable_event_game.h"

namespace gorvik {

class ChristmasEventShop;

// Not built yet.
class Game : public PausableEventGame {
 public:
  Game() : PausableEventGame(EventState::EventSnake) {}

 private:
  void NewGame() override {}
  int Score() const override { return 0; }
  void PayOut(int) override {}
  void ResetGame() override {}
};

}  // namespace gorvik
