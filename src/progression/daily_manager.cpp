#include "progression/daily_manager.h"

namespace gorvik {

// Not built yet.
void DailyManager::OnStart() {}

void DailyManager::OpenPage() {}

void DailyManager::NoticeCheck() {}

bool DailyManager::ReturnDailyState() const {
  return false;
}

bool DailyManager::ReturnDailyADState() const {
  return false;
}

}  // namespace gorvik
