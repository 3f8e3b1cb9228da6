/*
 * Runs the auto-sell mode on top of the auto boost. A tap toggles the mode while the boost lasts
 * and otherwise opens the video page; OnAutoSellMode turns the mode on and starts the coroutine
 * that draws the gauge until the time is up.
 */
#include <algorithm>

#include "core/auto_btn.h"
#include "core/game_manager.h"
#include "engine/ui.h"
#include "progression/buff_manager.h"
#include "services/reward_video_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

// The marks are redrawn every frame, because a challenge pauses the mode too.
Sequence FollowAutoBoost(GameManager* game) {
  const AutoBtn& button = *game->autoSellBtn;
  // A reference, so that each frame reads the time now left and not a copy from the start.
  const double& secondsLeft = game->buffManager->timer[slot::kAuto];
  while (secondsLeft > 0) {
    const double share = secondsLeft / BuffManager::ReturnDuration(slot::kAuto);
    // Time left beyond one full duration shows as a full gauge.
    button.gauge->fillAmount = static_cast<float>(std::min(share, 1.0));
    button.enable->SetActive(game->onAutoMode);
    button.pauseBtn->SetActive(!game->onAutoMode);
    co_await NextFrame();
  }
  game->AutoCloser();
}

}  // namespace

void GameManager::SetAutoBtns() {
  autoSellBtn->myBtn->onClick.SetListener([this] { SetAutoMode(); });
}

void GameManager::SetAutoMode() {
  PopSound(clip::kClick);
  CheckAuto();
}

void GameManager::CheckAuto() {
  if (buffManager->isBuffActive[slot::kAuto]) {
    // Both flags take the opposite of onAutoMode, so they end up equal even if they differed
    // before.
    onAutoMode = onAutoPressMode = !onAutoMode;
  } else {
    SetVolume(true);
    AutoSellVideoManager->OpenPage();
  }
}

void GameManager::OnAutoSellMode() {
  PopSound(clip::kClick);
  onAutoMode = onAutoPressMode = true;
  StartSequence(FollowAutoBoost(this));
}

void GameManager::AutoCloser() {
  autoSellBtn->gauge->fillAmount = 0;
  autoSellBtn->enable->SetActive(false);
  autoSellBtn->pauseBtn->SetActive(false);
  buffManager->EndBuff(slot::kAuto);
}

}  // namespace gorvik
