#include "events/suika_game_manager.h"

namespace gorvik {

// Not built yet.
void SuikaGameManager::SetStartButton() {}

}  // namespace gorvik
