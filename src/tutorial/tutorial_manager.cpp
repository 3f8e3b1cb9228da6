#include "tutorial/tutorial_manager.h"

namespace gorvik {

// Not built yet.
void TutorialManager::OnStart() {}

void TutorialManager::MissionCheck(int) {}

void TutorialManager::SetQuestFinger() {}

}  // namespace gorvik
