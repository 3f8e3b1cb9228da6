#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class OfflineRewardPopup : public Component {};

// Pays for the time spent away.
// Not built yet.
class OfflineRewardManager : public Component {
 public:
  void OnStart();
  void SetAverageIncome(double sellPrice);
  void CheckBackgroundReward(float seconds);

  OfflineRewardPopup* rewardPoup = nullptr;
};

}  // namespace gorvik
