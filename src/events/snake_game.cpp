#include "events/snake_game.h"

namespace gorvik {

// Not built yet.
void Game::SetStartButton() {}

}  // namespace gorvik
