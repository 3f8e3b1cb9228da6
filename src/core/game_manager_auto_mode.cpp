#include "core/game_manager.h"

namespace gorvik {

// Not built yet.
void GameManager::SetAutoBtns() {}

void GameManager::SetAutoMode() {}

void GameManager::CheckAuto() {}

void GameManager::OnAutoSellMode() {}

void GameManager::AutoCloser() {}

}  // namespace gorvik
