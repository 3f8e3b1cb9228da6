#include "core/auto_btn.h"
#include "core/bubble_event.h"
#include "progression/buff_manager.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"
#include "services/reward_video_manager.h"

namespace gorvik {

// Not built yet.
void BuildBoosts(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.buffManager = &AddManager<BuffManager>(scene);
  hub.rewardVideoManager = &AddManager<RewardVideoManager>(scene);
  hub.AutoSellVideoManager = &AddManager<RewardVideoManager>(scene);
  hub.metalCollectVideoManager = &AddManager<RewardVideoManager>(scene);
  hub.autoSellBtn = &AddManager<AutoBtn>(scene);
  hub.autoSellBtn->myBtn = &Dummy<Button>(scene);
  hub.autoSellBtn->gauge = &Dummy<Image>(scene);
  hub.autoSellBtn->enable = &Dummy(scene);
  hub.autoSellBtn->pauseBtn = &Dummy(scene);
  hub.bubbleEvent = &AddManager<BubbleEvent>(scene);
}

}  // namespace gorvik
