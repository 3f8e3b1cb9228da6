#include "events/book_stack_game_manager.h"

namespace gorvik {

// Not built yet.
void BookStackGameManager::SetStartButton() {}

}  // namespace gorvik
