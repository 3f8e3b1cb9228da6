/*
 * Turns skill levels and charge figures into display text.
 */
#include "ui/press_texts.h"

#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr double kChargeStepsPerSecond = 10;
// A float, as in the press's own rolls, which tips halves upward.
constexpr double kPercentPerUnit = 0.001f;

}  // namespace

std::string SkillEffectText(int skillId, int levelsMore) {
  // Ids run on from the plain press, so 4003 reads row 2 of both the table and the saved levels.
  const int row = skillId - skill_id::kPlainPress;
  const Skills::Skill& skill = Data().skill.listskillRow.at(row);
  const double level = Record().upgrade_Skill.at(row) + levelsMore;
  // An initial 10000 plus 500 a level gives 12500 at level 5, shown as "12.50%".
  return ToFixedText((skill.initial_value + skill.addend_value * level) * kPercentPerUnit, 2) + "%";
}

std::string ChargeTimeText(double gauge, double chargePower) {
  // A gauge of 150 at power 2 takes 75 steps, or 7.5 seconds.
  return Tr(kChargeTimeText, ToShortText(gauge / chargePower / kChargeStepsPerSecond, 1));
}

}  // namespace gorvik
