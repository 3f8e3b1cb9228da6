#pragma once

#include "events/event_game.h"
#include "ui/guardian_view.h"

namespace gorvik {

// An event game without a clock: it needs no pause, the player may collect early, and the guardian watches.
class MergeEventGame : public EventGame {
 public:
  using EventGame::EventGame;

  void Start() override;

  void SetGuardian() const { guardian->SetGuardian(); }
  void SetGuardianAnimation(GuardianAnimType key) const { guardian->SetGuardianAnimation(key); }

  GuardianView* guardian = nullptr;
  Button* collectBtn = nullptr;
  Node* collectPopup = nullptr;
  Button* collectFixBtn = nullptr;
  Button* cancleBtn = nullptr;

 protected:
  // The player has confirmed during a play: stop it and call EndPlay.
  virtual void Collect() = 0;
};

}  // namespace gorvik
