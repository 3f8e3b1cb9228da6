/*
 * Registers the pictures of the metal board. DrawChain leaves the finger on the last tile, so one
 * page can show the chain held and another lift the finger to break it.
 */
#include "data/player.h"
#include "dev/gallery/gallery.h"
#include "dev/late_game.h"
#include "dev/metal_board.h"

namespace gorvik {
namespace {

void WithMagnets(Player& player) {
  LateGame(player);
  player.magnet = 2;
}

void DrawChain(Driver& game) {
  OpenMetalCollect(game);
  // Sets a known board, so that the five tiles from x 0 to 4 at y 3 form a chain on each run.
  MetalBoard().SetTutorialBoardSet();
  game.Down(0, TilePoint(0, 3));
  for (int x = 1; x < 5; ++x) game.Move(0, TilePoint(x, 3));
}

std::function<void(Driver&)> Tapping(const char* control) {
  return [control](Driver& game) {
    OpenMetalCollect(game);
    game.Tap(control);
  };
}

const GalleryPages kPages{
    {.name = "metal-chain", .reach = DrawChain},
    {.name = "metal-break",
     .prepare = WithMagnets,
     .reach =
         [](Driver& game) {
           DrawChain(game);
           game.Up(0, TilePoint(4, 3));
         },
     .settle = 0.3},
    {.name = "metal-magnet", .prepare = WithMagnets, .reach = Tapping("magnetOpenBtn")},
    {.name = "metal-rules", .reach = Tapping("MetalCollectManager.infoBtn")},
};

}  // namespace
}  // namespace gorvik
