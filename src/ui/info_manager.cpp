#include "ui/info_manager.h"

#include <string>

#include "data/currency.h"
#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/skill_manager.h"
#include "research/building_game_manager.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kSuperChanceText = 161004;
constexpr int kSuperPowerText = 161005;
constexpr int kSkillLockedText = 111008;
constexpr int kRealEstateLockedText = 111009;
constexpr int kRealEstateText = 111010;
constexpr int kPerCycleText = 490005;

constexpr int kCriticalChanceSkill = 4002;
constexpr int kCriticalPowerSkill = 4003;
constexpr int kSuperChanceSkill = 4004;
constexpr int kSuperPowerSkill = 4005;
constexpr double kChargeStepsPerSecond = 10;

std::string AsPercent(double factor) {
  return ToFixedText(factor * 100, 0) + "%";
}

std::string SkillValue(int id) {
  const int row = Data().skill.ReturnIndex(id);
  const Skills::Skill& skill = Data().skill.listskillRow.at(row);
  const double level = EntryOrZero(Record().upgrade_Skill, row);
  return ToFixedText((skill.initial_value + skill.addend_value * level) * 0.001, 2) + "%";
}

void ShowRow(const StatusItem& row, bool unlocked, int title, int lockedTitle, const std::string& value) {
  row.title->SetText(Tr(unlocked ? title : lockedTitle));
  row.data->SetText(value);
  row.data->SetActive(unlocked);
  row.locked->SetActive(!unlocked);
}

}  // namespace

void InfoManager::SetStatus() {
  SetBonusRows();
  SetLockableRows();
  SetEquipment();
}

void InfoManager::SetBonusRows() const {
  const GameManager& hub = Hub();
  const double power = hub.ReturnPressPower(Data().foot.ReturnToID()->foot_power);
  const double seconds =
      hub.skillManager->ChargeGauge() / hub.skillManager->ChargePower() / kChargeStepsPerSecond;
  status[kPressPower]->data->SetText(Currency::ToCurrencyString(power));
  status[kChargeTime]->data->SetText(Tr(kChargeTimeText, ToShortText(seconds, 1)));
  status[kWeightBonus]->data->SetText(AsPercent(hub.ReturnBonusWeight() * hub.ReturnBounusGuardian()));
  status[kSpawnTime]->data->SetText(AsPercent(hub.ReturnBonusTrashSpawnTimer()));
  status[kCriticalPower]->data->SetText(SkillValue(kCriticalPowerSkill));
  status[kCriticalChance]->data->SetText(SkillValue(kCriticalChanceSkill));
}

void InfoManager::SetLockableRows() const {
  const auto showSkill = [this](Row row, int id, int title) {
    ShowRow(*status[row], Contains(Record().unlocked_Skill, id), title, kSkillLockedText, SkillValue(id));
  };
  showSkill(kSuperCriticalPower, kSuperPowerSkill, kSuperPowerText);
  showSkill(kSuperCriticalChance, kSuperChanceSkill, kSuperChanceText);
  const bool ownsEstate = Record().unlocked_RealEstate;
  const double pay = ownsEstate ? Hub().buildingGameManager->ReturnOneCyclePay() : 0;
  ShowRow(*status[kRealEstate], ownsEstate, kRealEstateText, kRealEstateLockedText,
          Tr(kPerCycleText, Currency::ToCurrencyString(pay)));
}

void InfoManager::SetEquipment() const {
  const Foots::Foot& foot = *Data().foot.ReturnToID();
  DataManager::LoadSpriteAsync(foot.img_name, *footSprite);
  footGrade->SetText(foot.grade);
  footBox->SetPicture(NearestRow(itemBoxs, foot.color - 1));
  DataManager::LoadSpriteAsync(Data().theme.ReturnToID(Record().nowUsedTheme)->user_img, *playerCharacter);

  const Guardians::Guardian* guardian = Data().guardian.ReturnGuardianFromID(Record().nowUsedGuardian);
  guardianSprite->SetActive(guardian != nullptr);
  guardianGrade->SetActive(guardian != nullptr);
  noGuardian->SetActive(guardian == nullptr);
  if (guardian == nullptr) return;
  DataManager::LoadSpriteAsync(ToText(guardian->id), *guardianSprite);
  guardianGrade->SetText(guardian->grade);
}

void InfoManager::ExitPage() {
  Hub().SetVolume(false);
  PlayClick();
  Hub().PopBackStack();
  SetActive(false);
}

}  // namespace gorvik
