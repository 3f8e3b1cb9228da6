#include "services/reward_video_manager.h"

namespace gorvik {

// Not built yet.
void RewardVideoManager::OpenPage() {}

void RewardVideoManager::ExitPage() {}

void RewardVideoManager::UpdateContent() {}

}  // namespace gorvik
