#include "progression/buff_manager.h"

namespace gorvik {

// Not built yet.
void BuffManager::OnStart() {}

double BuffManager::ReturnBuff(int) const {
  return 1;
}

void BuffManager::UpdateBuff() {}

void BuffManager::ActivateBuff(int, int) {}

void BuffManager::UnActivateBuff(int) {}

void BuffManager::RemoveBuffTimer(float) {}

}  // namespace gorvik
