#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The chain of guide missions.
// Not built yet.
class MissionManager : public Component {
 public:
  void SetComment(int order);
  void SetSellPrice(double price);
  void SetDamage(double damage);
  void AddSkillCount();
  void AddTutorialCount(int cnt);
  bool MissionCheck(int mission);
  void TutorialClear();

  Button* myBtn = nullptr;
};

}  // namespace gorvik
