#include "progression/offline_reward_manager.h"

namespace gorvik {

// Not built yet.
void OfflineRewardManager::OnStart() {}

void OfflineRewardManager::SetAverageIncome(double) {}

void OfflineRewardManager::CheckBackgroundReward(float) {}

}  // namespace gorvik
