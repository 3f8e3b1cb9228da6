#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Shortcuts for testing. Their buttons are hidden in live mode, where those that give something away also
// refuse to work.
class DeveloperCheats : public Component {
 public:
  // These wake only at the fifth tap on any of them.
  void CheatMod();
  void CheatGemMod();
  void CheatJunkMod();
  void CheatChewMod();
  void CheatToothMod();
  void MoneyZeroCheat();

  // Calls the balloon.
  static void CheatMode();
  // Goes back to the end of the first theme and shows its newspaper.
  static void NewCheat();
  static void CheatAllEquips();
  // Unlocks the rest of the newest theme's bins, and the next theme.
  static void CheatNextStage();
  void TogleUI();

  std::vector<CanvasGroup*> groups;

 private:
  bool PassesTapGuard();
  bool MayGrant();

  int cheatCnt_ = 0;
  bool togleUIState_ = true;
};

}  // namespace gorvik
