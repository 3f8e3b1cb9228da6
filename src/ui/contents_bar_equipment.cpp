/*
 * Draws the rows of guardians and press feet and lets the player equip and merge them. Each
 * UpdateBar overload writes the texts of its own kind and passes an EquipmentKind to
 * ShowEquipment, which does the common part. The kind points at the fields of the record to use,
 * so a single Equip and Merge serve both lists. Merging turns pieces of one grade into one piece
 * of the next and may move the equipped piece up with it.
 */
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/buff_manager.h"
#include "ui/clips.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"
#include "ui/press_texts.h"

namespace gorvik {
namespace {

constexpr int kPressPowerText = 141001;

double ChargeGauge(const Foots::Foot& foot) {
  return foot.foot_gauge * Hub().ReturnBonusPressCharge();
}

// No better grade has been obtained.
bool ReturnThisLastLevel(const std::vector<int>& unlocks, int index) {
  // Takes a higher index as a better grade. With indexes 0, 1 and 4 unlocked, 4 passes and 1 does
  // not.
  return index >= Player::FindMaxNumber(unlocks);
}

}  // namespace

// Guardians and press feet are merged and equipped alike; this holds what differs. Their ids are
// consecutive.
struct ContentsBar::EquipmentKind {
  int page;
  int subTab;
  // Pointers to members, not to data: they are applied to the current record at each use.
  std::vector<int> Player::*counts;
  std::vector<int> Player::*unlocked;
  int Player::*equipped;
  void (BottomMenuManager::*showEquipped)();

  // The last grade has nothing to merge into. This also keeps `index + 1` within the counts when
  // Merge adds the new piece.
  bool HasNextGrade(int index) const { return index + 1 < Count(Record().*counts); }

  bool CanMerge(const EquipmentRow& piece, int index) const {
    return HasNextGrade(index) && (Record().*counts)[index] >= piece.next_needs;
  }

  void Use(int pieceId) const {
    // The id is stored first because the call that shows the piece is not given one.
    Record().*equipped = pieceId;
    (Menu().*showEquipped)();
  }

  void Equip(int pieceId, int index) const {
    // A known grade can have no pieces left after merging, and then it cannot be equipped.
    if ((Record().*counts)[index] <= 0) return;
    Use(pieceId);
    Menu().RefreshList(page);
    Hub().PopSound(clip::kEquip);
  }

  bool Merge(const EquipmentRow& piece, int index) const {
    if (!CanMerge(piece, index)) return false;
    // The flash goes to the row of the grade that gains the piece, and is left out when there is
    // no such row to be had.
    if (const ContentsBar* receiver = Menu().ReturnRow(page, index + 1)) receiver->Flash();
    Hub().PopSound(clip::kUpgrade);
    std::vector<int>& pieces = Record().*counts;
    // With 7 pieces and a need of 5, 2 stay here and the next grade gains 1.
    pieces[index] -= piece.next_needs;
    ++pieces[index + 1];
    AddOnce(Record().*unlocked, index + 1);
    // If the merge used up the last of the equipped pieces, the next grade takes over; it has at
    // least the piece just made.
    if (Record().*equipped == piece.id && pieces[index] == 0) Use(piece.id + 1);
    Menu().RefreshList(page);
    UpdateMission();
    return true;
  }
};

void ContentsBar::UpdateBar(const Guardians::Guardian& guardian) {
  // Static, because the button actions bound in ShowEquipment keep a reference to it long after
  // this call has returned.
  static constexpr EquipmentKind kGuardians{
      BottomMenuManager::kGuardianPage, BottomMenuManager::kGuardianTab, &Player::count_Guardian,
      &Player::unlocked_Guardian,       &Player::nowUsedGuardian,        &BottomMenuManager::SetGuardian};
  // A power of 150 under a buff of 2 gives a multiplier of 3.
  const double multiplier = guardian.guardian_power * 0.01 * Hub().buffManager->ReturnBuff(slot::kGuardian);
  _name->SetText(Tr(guardian.guardian_description, ToShortText(multiplier, 2)));
  ShowEquipment(guardian, Data().guardian.ReturnIndex(guardian.id), kGuardians);
  // Must follow ShowEquipment, which sets the panel that is read here to tell whether the grade is
  // known.
  ShowIcon("icon_" + guardian.img_name, !questOpenPanel->activeSelf());
}

void ContentsBar::UpdateBar(const Foots::Foot& foot) {
  static constexpr EquipmentKind kFeet{BottomMenuManager::kFootPage, BottomMenuManager::kFootTab,
                                       &Player::count_Foot,          &Player::unlocked_Foot,
                                       &Player::nowUsedFootId,       &BottomMenuManager::SetPressIcon};
  const double chargePower = Hub().buffManager->ReturnBuff(slot::kChargeSpeed);
  _name->SetText(Tr(foot.foot_description));
  nowOption->SetText(Tr(kPressPowerText, Currency::ToCurrencyString(foot.foot_power)));
  upgradeOptionOther->SetText(ChargeTimeText(ChargeGauge(foot), chargePower));
  ShowEquipment(foot, Data().foot.ReturnIndex(foot.id), kFeet);
  ShowIcon(foot.img_name, !questOpenPanel->activeSelf());
}

void ContentsBar::ShowEquipment(const EquipmentRow& piece, int index, const EquipmentKind& kind) {
  const Player& player = Record();
  const int pieces = (player.*kind.counts)[index];
  // The first grade counts as known even when the record does not list it.
  const bool known = index == 0 || Contains(player.*kind.unlocked, index);
  const bool inUse = player.*kind.equipped == piece.id;
  const bool bestUnused = known && !inUse && ReturnThisLastLevel(player.*kind.unlocked, index);

  id = piece.id;
  // Colours count from 1 and the pictures from 0, so colour 1 asks for the first picture.
  box->SetPicture(NearestRow(itemBoxs, piece.color - 1));
  upgradeOption->SetText(piece.grade);
  level->SetText(ToText(pieces));
  countText->SetText(Format("/{0}", piece.next_needs));
  // Covers a grade with no pieces, even a known one; the lock below is for grades never obtained.
  closePanel->SetActive(pieces <= 0);
  questOpenPanel->SetActive(!known);
  upgradeBtn->SetActive(known);
  unActivePanel->SetActive(!kind.CanMerge(piece, index));
  setEquipBtn->SetActive(known && !inUse);
  setEquipBtn->SetInteractable(pieces > 0);
  equippedMark->SetActive(inUse);
  noticeIcon->SetActive(bestUnused);
  // Both kinds report to the same page and differ only in the sub-tab.
  if (bestUnused) Menu().SetNotice(BottomMenuManager::kGuardianPage, kind.subTab);

  setEquipBtn->onClick.SetListener([&kind, &piece, index] { kind.Equip(piece.id, index); });
  BindRepeatable(*upgradeBtn, [&kind, &piece, index] { return kind.Merge(piece, index); });
}

}  // namespace gorvik
