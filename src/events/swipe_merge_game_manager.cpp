#include "events/swipe_merge_game_manager.h"

namespace gorvik {

// Not built yet.
void SwipeMergeGameManager::SetStartButton() {}

}  // namespace gorvik
