#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "services/firebase_manager.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

constexpr int kFirstSkill = 4001;
constexpr int kCriticalChance = 4002;
constexpr int kCriticalPower = 4003;
constexpr int kSuperChance = 4004;
constexpr int kSuperPower = 4005;
constexpr int kPaidInGems = 6002;

int& LevelOf(int skillId) {
  return Record().upgrade_Skill.at(skillId - kFirstSkill);
}

UpgradeTerms TermsOf(const Skills::Skill& skill) {
  return {LevelOf(skill.id), skill.max_level, skill.initial_price, skill.multiplier_price,
          skill.upgrade_currency == kPaidInGems};
}

// The factor is a float, as in the press's own rolls, which tips halves upward.
std::string EffectText(const Skills::Skill& skill, int level) {
  return ToFixedText((skill.initial_value + skill.addend_value * level) * static_cast<double>(0.001f), 2) +
         "%";
}

bool IsMastered(int skillId) {
  return LevelOf(skillId) >= Data().skill.listskillRow.at(skillId - kFirstSkill).max_level;
}

void OpenSuperSkillsIfEarned() {
  if (!IsMastered(kCriticalChance) || !IsMastered(kCriticalPower)) return;
  for (int skillId : {kSuperChance, kSuperPower}) AddOnce(Record().unlocked_Skill, skillId);
}

bool Upgrade(const ContentsBar& bar, const Skills::Skill& skill) {
  const UpgradeTerms terms = TermsOf(skill);
  const int levels = PayForUpgrade(terms);
  if (levels == 0) return false;
  if (terms.useGem) FirebaseManager::EventLog("dia_use", "id", "꾹꾹타파워레벨업");
  LevelOf(skill.id) += levels;
  bar.Flash();
  Menu().RefreshList(BottomMenuManager::kSkillPage);
  UpdateMission();
  return true;
}

}  // namespace

void ContentsBar::UpdateBar(const Skills::Skill& skill) {
  OpenSuperSkillsIfEarned();
  const bool owned = Contains(Record().unlocked_Skill, skill.id);
  const UpgradeTerms terms = TermsOf(skill);
  const UpgradeOffer offer = OfferFor(terms);

  id = skill.id;
  _name->SetText(Tr(skill.skill_name));
  ShowIcon(ToText(skill.id), true);
  ShowOffer(terms, offer);
  ShowOwned(owned);
  questOpenPanel->SetActive(!owned);
  priceType_Coin->SetActive(!terms.useGem);
  priceType_Gem->SetActive(terms.useGem);
  nowOption->SetText(EffectText(skill, terms.level));
  upgradeOption->SetText(offer.buyCount == 0 ? Tr(kMaximumText)
                                             : EffectText(skill, terms.level + offer.buyCount));
  BindRepeatable(*upgradeBtn, [this, &skill] { return Upgrade(*this, skill); });
}

}  // namespace gorvik
