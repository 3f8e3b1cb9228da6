#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The diamonds that every level from the second on earns, claimed one per tap or many by holding.
class LevelUpReward : public Component {
 public:
  static bool IsClaimable();

  void OnStart();
  void SetRewardBtn();
  void GetReward();

  Text* description = nullptr;
  Text* reward = nullptr;
  Text* levelText = nullptr;
  Image* expBar = nullptr;
  Node* notice = nullptr;
  // The dot on the top bar.
  Node* expBarNotice = nullptr;
  Node* lockedRewardBtn = nullptr;
  Button* upgradeTrigger = nullptr;
  Animator* myAnim = nullptr;

 private:
  // A tap and each step of a hold alike. False when nothing is left to claim.
  bool Claim();
};

}  // namespace gorvik
