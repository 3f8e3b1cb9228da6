#pragma once

#include "events/event_game.h"

namespace gorvik {

// An event game that runs against the clock. Its page cannot be left during a play, only paused.
class PausableEventGame : public EventGame {
 public:
  using EventGame::EventGame;

  void Start() override;
  void OnPage() override;
  void ClosePage() override;

  bool onPlay = false;
  bool Paused = false;

  Button* pauseBtn = nullptr;
  Node* PausePopup = nullptr;
  Button* restartBtn = nullptr;
  Button* clearBtn = nullptr;
  Node* unpaugePopup = nullptr;
  Text* unpaugeText = nullptr;

 protected:
  bool IsPlaying() const override { return onPlay; }
  void OnResultClosed() override;

  // Clears the board for the next play.
  virtual void ResetGame() = 0;
  virtual void OpenPausePage();
  // Ends the play and pays what has been scored.
  virtual void GameOver(double secondsToWatch);

 private:
  void ClosePausePage();
  Sequence UnPauge();

  SequenceHandle countdown_;
};

}  // namespace gorvik
