#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The press and its gauge.
// Not built yet.
class SkillManager : public Component {
 public:
  void OnStart();
  void UseSkill();
  void ChargeGaugeDamage();
  void ResetSkill();
  void FullCharge();
  double ChargeGauge() const;
  double ChargePower() const;
};

}  // namespace gorvik
