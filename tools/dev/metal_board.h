#pragma once

#include "core/game_manager.h"
#include "dev/driver.h"
#include "events/metal_collect/collect_game_board.h"
#include "events/metal_collect_manager.h"

// For playing metal collect with the driver.
namespace gorvik {

inline CollectGameBoard& MetalBoard() {
  return *Hub().metalCollectManager->board;
}

// From the main screen.
inline void OpenMetalCollect(Driver& game) {
  game.Tap("techBottomBtn.myBtn");
  game.TapWhenReady("metalCollectBtn");
  game.Wait(0.3);
}

// The window pixel in the middle of a tile.
inline Vec2 TilePoint(int x, int y) {
  return CanvasToPixels(MetalBoard().TileAt(x, y)->node().position());
}

}  // namespace gorvik
