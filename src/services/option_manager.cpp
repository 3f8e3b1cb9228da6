#include "services/option_manager.h"

namespace gorvik {

// Not built yet.
void OptionManager::SetPage(int) {}

void OptionManager::SetSound() {}

void OptionManager::ShowPlayerID() {}

void OptionManager::CloseGDPR() {}

void OptionManager::OpenPopup() {}

}  // namespace gorvik
