#include "progression/mission_manager.h"

namespace gorvik {

// Not built yet.
void MissionManager::SetComment(int) {}

void MissionManager::SetSellPrice(double) {}

void MissionManager::SetDamage(double) {}

void MissionManager::AddSkillCount() {}

void MissionManager::AddTutorialCount(int) {}

bool MissionManager::MissionCheck(int) {
  return false;
}

void MissionManager::TutorialClear() {}

}  // namespace gorvik
