/*
 * Draws a skill's row and sells its levels, for coins or gems as the table says. Drawing can also
 * change the record: once critical chance and critical power are both at their top level, the two
 * super skills are unlocked. Levels are stored by the skill's distance from kPlainPress, while the
 * unlock list holds the ids themselves.
 */
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "services/firebase_manager.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"
#include "ui/press_texts.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

constexpr int kPaidInGems = 6002;

int& LevelOf(int skillId) {
  // kPlainPress is at position 0 and the id after it at 1; an id outside the list throws. The
  // reference lets Upgrade raise the level in place.
  return Record().upgrade_Skill.at(skillId - skill_id::kPlainPress);
}

UpgradeTerms TermsOf(const Skills::Skill& skill) {
  return {LevelOf(skill.id), skill.max_level, skill.initial_price, skill.multiplier_price,
          skill.upgrade_currency == kPaidInGems};
}

bool IsMastered(int skillId) {
  return LevelOf(skillId) >= Data().skill.listskillRow.at(skillId - skill_id::kPlainPress).max_level;
}

void OpenSuperSkillsIfEarned() {
  if (!IsMastered(skill_id::kCriticalChance) || !IsMastered(skill_id::kCriticalPower)) return;
  for (int skillId : {skill_id::kSuperChance, skill_id::kSuperPower})
    AddOnce(Record().unlocked_Skill, skillId);
}

bool Upgrade(const ContentsBar& bar, const Skills::Skill& skill) {
  const UpgradeTerms terms = TermsOf(skill);
  const int levels = PayForUpgrade(terms);
  if (levels == 0) return false;
  // Only purchases with gems are logged.
  if (terms.useGem) FirebaseManager::EventLog("dia_use", "id", "꾹꾹타파워레벨업");
  LevelOf(skill.id) += levels;
  bar.Flash();
  Menu().RefreshList(BottomMenuManager::kSkillPage);
  UpdateMission();
  return true;
}

}  // namespace

void ContentsBar::UpdateBar(const Skills::Skill& skill) {
  // Comes before ownership is read, so that a super skill earned just now is drawn as owned at
  // once.
  OpenSuperSkillsIfEarned();
  const bool owned = Contains(Record().unlocked_Skill, skill.id);
  const UpgradeTerms terms = TermsOf(skill);
  const UpgradeOffer offer = OfferFor(terms);

  id = skill.id;
  _name->SetText(Tr(skill.skill_name));
  ShowIcon(ToText(skill.id), true);
  ShowOffer(terms, offer);
  // Follows ShowOffer, so that a locked skill ends up without its upgrade button.
  ShowOwned(owned);
  questOpenPanel->SetActive(!owned);
  priceType_Coin->SetActive(!terms.useGem);
  priceType_Gem->SetActive(terms.useGem);
  nowOption->SetText(SkillEffectText(skill.id));
  // The second argument is the number of levels to look ahead, so the text shows the effect after
  // the whole offer.
  upgradeOption->SetText(NextValueText(offer, SkillEffectText(skill.id, offer.buyCount), *nowOption));
  BindRepeatable(*upgradeBtn, [this, &skill] { return Upgrade(*this, skill); });
}

}  // namespace gorvik
