#pragma once

#include "events/merge_event_game.h"

namespace gorvik {

class ChristmasEventShop;

// Not built yet.
class SwipeMergeGameManager : public MergeEventGame {
 public:
  SwipeMergeGameManager() : MergeEventGame(EventState::Event2048) {}

  void OnPage() override {}
  void ClosePage() override {}
  bool onPlay = false;
  ChristmasEventShop* christmasEventShop = nullptr;

 private:
  void NewGame() override {}
  int Score() const override { return 0; }
  void PayOut(int) override {}
  bool IsPlaying() const override { return false; }
  void OnResultClosed() override {}
  void Collect() override {}
};

}  // namespace gorvik
