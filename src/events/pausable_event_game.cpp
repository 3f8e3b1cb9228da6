/*
 * Adds a pause to an event game and keeps its page open while a play runs. Resuming, clearing and
 * going back all leave the pause through ClosePausePage, which resets Paused and the back stack.
 * Paused stays true during the countdown, so the game resumes only when that has ended.
 */
#include "events/pausable_event_game.h"

#include "engine/numbers.h"
#include "engine/ui.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kResumeSeconds = 3;

}  // namespace

void PausableEventGame::Start() {
  EventGame::Start();
  pauseBtn->onClick.SetListener([this] { OpenPausePage(); });
  restartBtn->onClick.SetListener([this] { countdown_ = StartSequence(UnPauge()); });
  clearBtn->onClick.SetListener([this] {
    ClosePausePage();
    // Giving up still goes through EndPlay, with no seconds to watch and after the pause has been
    // taken off the back stack.
    GameOver(0);
  });
}

void PausableEventGame::OnPage() {
  ResetGame();
  SetStartButton();
  Hub().SetUIBoolean([this] { ClosePage(); });
  page->SetActive(true);
}

void PausableEventGame::ClosePage() {
  // The hub's back action also lands here, so a play or a running sequence holds the page open.
  if (onPlay || onSquence) return;
  Hub().PopBackStack();
  page->SetActive(false);
}

void PausableEventGame::OnResultClosed() {
  ResetGame();
  ClosePage();
}

void PausableEventGame::GameOver(double secondsToWatch) {
  // Cleared before EndPlay, so that IsPlaying is already false there and the pause page can no
  // longer open.
  onPlay = false;
  pauseBtn->SetActive(false);
  EndPlay(secondsToWatch);
}

void PausableEventGame::OpenPausePage() {
  if (!onPlay) return;
  countdown_.Stop();
  unpaugePopup->SetActive(false);
  PausePopup->SetActive(true);
  // Pausing again during the countdown finds Paused still true and adds no second back action, as
  // ClosePausePage removes only one.
  if (!Paused) Hub().SetUIBoolean([this] { ClosePausePage(); });
  Paused = true;
}

void PausableEventGame::ClosePausePage() {
  countdown_.Stop();
  unpaugePopup->SetActive(false);
  PausePopup->SetActive(false);
  Paused = false;
  Hub().PopBackStack();
}

Sequence PausableEventGame::UnPauge() {
  PausePopup->SetActive(false);
  unpaugePopup->SetActive(true);
  // Shows 3, 2 and 1 for a second each, so play goes on after three seconds.
  for (int left = kResumeSeconds; left > 0; --left) {
    unpaugeText->SetText(ToText(left));
    co_await Wait(1);
  }
  ClosePausePage();
}

}  // namespace gorvik
