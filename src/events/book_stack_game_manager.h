#pragma once

#include "events/pausable_event_game.h"

namespace gorvik {

class ChristmasEventShop;

// Not built yet.
class BookStackGameManager : public PausableEventGame {
 public:
  BookStackGameManager() : PausableEventGame(EventState::EventBook) {}

 private:
  void NewGame() override {}
  int Score() const override { return 0; }
  void PayOut(int) override {}
  void ResetGame() override {}
};

}  // namespace gorvik
