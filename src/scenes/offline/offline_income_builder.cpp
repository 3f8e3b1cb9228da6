#include "progression/collect_recharger.h"
#include "progression/offline_reward_manager.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"

namespace gorvik {

// Not built yet.
void BuildOfflineIncome(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.offlineRewardManager = &AddManager<OfflineRewardManager>(scene);
  hub.offlineRewardManager->rewardPoup = &Dummy<OfflineRewardPopup>(scene);
  hub.tongRecharger = &AddManager<CollectRecharger>(scene);
}

}  // namespace gorvik
