/*
 * Wires the early-collect popup of a game without a clock: one button opens it, one closes it, and
 * the confirming one closes it and calls Collect.
 */
#include "events/merge_event_game.h"

#include "engine/ui.h"
#include "ui/menu_support.h"

namespace gorvik {

void MergeEventGame::Start() {
  EventGame::Start();
  const auto ask = [this](bool shown) {
    PlayClick();
    collectPopup->SetActive(shown);
  };
  collectBtn->onClick.SetListener([ask] { ask(true); });
  cancleBtn->onClick.SetListener([ask] { ask(false); });
  collectFixBtn->onClick.SetListener([this, ask] {
    ask(false);
    // Outside a play, confirming only closes the popup.
    if (IsPlaying()) Collect();
  });
}

}  // namespace gorvik
