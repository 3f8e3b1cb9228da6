/*
 * Plays the ball-dropping game for a driver, waiting on the live manager's state before it drags,
 * or skips the dragging and adds balls straight to that manager.
 */
#include "dev/merge_play.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "events/suika_game_manager.h"

namespace gorvik {

void DropBallAt(Driver& game, float x) {
  const SuikaGameManager& balls = *Hub().suikaGameManager;
  game.WaitUntil([&] { return balls.nowBall != nullptr || !balls.nowPlay; });
  const float pixelsPerUnit = game.windowSize.x / game.engine().canvas().size().x;
  // Half of the shift lies on each side of the window's middle: 100 pixels in a window 800 wide
  // make a drag from 350 to 450.
  const Vec2 shift{(x - balls.spawnPoint->localPosition().x) * pixelsPerUnit, 0};
  game.Drag(game.windowSize / 2 - shift / 2, game.windowSize / 2 + shift / 2, 0.1);
}

void FillJar() {
  constexpr int kColumns = 6;
  constexpr int kRows = 9;
  constexpr float kPitch = 90;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Vec2 place{(static_cast<float>(column) - 2.5f) * kPitch, 60 + static_cast<float>(row) * kPitch};
      // The number differs by 1 sideways, by 2 upwards and by 1 or 3 diagonally, modulo 5, so no
      // two neighbours share it.
      Hub().suikaGameManager->AddBall(1 + (column + 2 * row) % 5, place);
    }
  }
}

void EarnShakes(Driver& game) {
  game.TapWhenReady("rewardSkillButton.myBtn");
  game.TapWhenReady("rewardPopup.rewardBtn");
  game.WatchVideo();
}

}  // namespace gorvik
