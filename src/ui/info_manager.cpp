/*
 * Fills the status page from the record, the data tables and the managers that compute the
 * bonuses. SetStatus redraws it whole: first the ranking, then the plain rows, the rows that
 * depend on an unlock, and the equipment. Start only binds the two buttons that switch the lower
 * half, so SetStatus has to be called for the figures to appear.
 */
#include "ui/info_manager.h"

#include <string>

#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/skill_manager.h"
#include "research/building_game_manager.h"
#include "shop/gacha_contents_box.h"
#include "ui/bottom_menu_page.h"
#include "ui/menu_support.h"
#include "ui/press_texts.h"

namespace gorvik {
namespace {

constexpr int kSuperChanceText = 161004;
constexpr int kSuperPowerText = 161005;
constexpr int kSkillLockedText = 111008;
constexpr int kRealEstateLockedText = 111009;
constexpr int kRealEstateText = 111010;
constexpr int kPerCycleText = 490005;

std::string AsPercent(double factor) {
  // A factor of 1.5 becomes "150%".
  return ToFixedText(factor * 100, 0) + "%";
}

void ShowRow(const StatusItem& row, bool unlocked, int title, int lockedTitle, const std::string& value) {
  row.title->SetText(Tr(unlocked ? title : lockedTitle));
  // The value is written even for a locked row, where it stays hidden behind the lock.
  row.data->SetText(value);
  row.data->SetActive(unlocked);
  row.locked->SetActive(!unlocked);
}

}  // namespace

void InfoManager::Start() {
  // The lambda captures nothing and each listener holds a copy, so it may outlive Start.
  const auto show = [](int num) {
    PlayClick();
    const std::vector<BottomMenuPage*>& pages = Menu().bottomMenuPages;
    // The player page is always the one asked, whichever of the two is to be shown.
    pages[BottomMenuManager::kPlayerPage]->ShowBrother(pages[num]);
  };
  statusBtn->onClick.SetListener([show] { show(BottomMenuManager::kPlayerPage); });
  rankingBtn->onClick.SetListener([show] { show(BottomMenuManager::kRankingPage); });
}

void InfoManager::SetStatus() {
  Menu().UpdateRanking();
  SetBonusRows();
  SetLockableRows();
  SetEquipment();
}

void InfoManager::SetBonusRows() const {
  const GameManager& hub = Hub();
  const double power = hub.ReturnPressPower(Data().foot.ReturnToID()->foot_power);
  status[kPressPower]->data->SetText(Currency::ToCurrencyString(power));
  status[kChargeTime]->data->SetText(
      ChargeTimeText(hub.skillManager->ChargeGauge(), hub.skillManager->ChargePower()));
  // The two factors multiply: 1.2 and 1.5 give 1.8, shown as "180%".
  status[kWeightBonus]->data->SetText(AsPercent(hub.ReturnBonusWeight() * hub.ReturnBounusGuardian()));
  status[kSpawnTime]->data->SetText(AsPercent(hub.ReturnBonusTrashSpawnTimer()));
  status[kCriticalPower]->data->SetText(SkillEffectText(skill_id::kCriticalPower));
  status[kCriticalChance]->data->SetText(SkillEffectText(skill_id::kCriticalChance));
}

void InfoManager::SetLockableRows() const {
  // `row` picks the place on the page and `id` the skill, whose presence in the unlock list
  // decides between value and lock.
  const auto showSkill = [this](Row row, int id, int title) {
    ShowRow(*status[row], Contains(Record().unlocked_Skill, id), title, kSkillLockedText,
            SkillEffectText(id));
  };
  showSkill(kSuperCriticalPower, skill_id::kSuperPower, kSuperPowerText);
  showSkill(kSuperCriticalChance, skill_id::kSuperChance, kSuperChanceText);
  const bool ownsEstate = Record().unlocked_RealEstate;
  // The building manager is asked for the pay only when the estate is owned; otherwise a hidden
  // zero is written.
  const double pay = ownsEstate ? Hub().buildingGameManager->ReturnOneCyclePay() : 0;
  ShowRow(*status[kRealEstate], ownsEstate, kRealEstateText, kRealEstateLockedText,
          Tr(kPerCycleText, Currency::ToCurrencyString(pay)));
}

void InfoManager::SetEquipment() const {
  const Foots::Foot& foot = *Data().foot.ReturnToID();
  DataManager::LoadSpriteAsync(foot.img_name, *equip_FootSlot->item);
  equip_FootSlot->grade->SetText(foot.grade);
  // Colours count from one and frames from zero, so colour 3 asks for frame 2.
  equip_FootSlot->box->SetPicture(NearestRow(itemBoxs, foot.color - 1));
  DataManager::LoadSpriteAsync(Data().theme.ReturnToID(Record().nowUsedTheme)->user_img, *playerCharacter);

  // With no guardian the lookup gives null. The placeholder then replaces picture and grade, and
  // the return below keeps the null from being read.
  const Guardians::Guardian* guardian = Data().guardian.ReturnGuardianFromID(Record().nowUsedGuardian);
  guardianSprite->SetActive(guardian != nullptr);
  guardianGrade->SetActive(guardian != nullptr);
  noGuardian->SetActive(guardian == nullptr);
  if (guardian == nullptr) return;
  // A guardian's picture is named by its id, unlike the foot's, which has a name in the table.
  DataManager::LoadSpriteAsync(ToText(guardian->id), *guardianSprite);
  guardianGrade->SetText(guardian->grade);
}

// Pops the back stack once per call, so it must be called once for each opening of the page.
void InfoManager::ExitPage() {
  Hub().SetVolume(false);
  PlayClick();
  Hub().PopBackStack();
  SetActive(false);
}

}  // namespace gorvik
