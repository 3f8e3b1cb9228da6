#pragma once

#include "events/merge_event_game.h"

namespace gorvik {

class ChristmasEventShop;

// Not built yet.
class SuikaGameManager : public MergeEventGame {
 public:
  SuikaGameManager() : MergeEventGame(EventState::EventSuika) {}

  void OnPage() override {}
  void ClosePage() override {}
  bool onPlay = false;
  Node* shopParents = nullptr;

 private:
  void NewGame() override {}
  int Score() const override { return 0; }
  void PayOut(int) override {}
  bool IsPlaying() const override { return false; }
  void OnResultClosed() override {}
  void Collect() override {}
};

}  // namespace gorvik
