#include "tutorial/tutorial_manager.h"

namespace gorvik {

// Not built yet.
void TutorialManager::OnStart() {}

void TutorialManager::MissionCheck(int) {}

void TutorialManager::SetQuestFinger() {}

void TutorialManager::UnSetFinger() {}

void TutorialManager::ActiveExposureUI(int) {}

void TutorialManager::CallChallengeTutorial() {}

void TutorialManager::CallChallengeFail() {}

void TutorialManager::CallChallengeClear() {}

}  // namespace gorvik
