#include "progression/skill_manager.h"

namespace gorvik {

// Not built yet.
void SkillManager::OnStart() {}

void SkillManager::UseSkill() {}

void SkillManager::ChargeGaugeDamage() {}

void SkillManager::ResetSkill() {}

void SkillManager::FullCharge() {}

double SkillManager::ChargeGauge() const {
  return 1;
}

double SkillManager::ChargePower() const {
  return 1;
}

}  // namespace gorvik
