/*
 * Draws a bin's row in one of three states: owned, next to be won, or locked behind an earlier
 * bin. An owned bin can be upgraded and put to use, the next one offers its challenge once the
 * player's level suffices, and the rest stay under the lock. The unlock list and the upgrade
 * levels go by table index, while `nowUsedBin` holds an id, so the two must not be mixed. Putting
 * a bin to use is handed to the trash can changer, which may finish it later.
 */
#include "core/trash_can.h"
#include "core/trash_can_changer.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/mission_manager.h"
#include "research/encyclopedia_manager.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

constexpr int kRequiredLevelText = 139006;

UpgradeTerms TermsOf(const Bins::Bin& bin, int index) {
  return {Record().upgrade_Bin[index], bin.u_max_level, bin.u_initial_price, bin.u_multiplier_price};
}

// Bins are won in the order of the table.
bool BinUnlockCheck(int index) {
  return index == 0 || Contains(Record().unlocked_Bin, index - 1);
}

std::string HeightText(const Bins::Bin& bin, int level) {
  // Growth is linear: a default of 100 and 5 per level give 115 at level 3.
  return Currency::ConvertToAutoUnits(bin.default_height + bin.plus_heiight * level);
}

void RefreshBins() {
  Menu().RefreshList(BottomMenuManager::kBinPage);
  Hub().encyclopediaManager->PageNoticeCheck();
}

bool Upgrade(const ContentsBar& bar, const Bins::Bin& bin, int index) {
  // PayForUpgrade gives the number of levels paid for, which can be more than one; 0 leaves the
  // record untouched and ends a hold.
  const int levels = PayForUpgrade(TermsOf(bin, index));
  if (levels == 0) return false;
  Record().upgrade_Bin[index] += levels;
  // Comes after the new level is in the record, so that the bin in use is brought up to date with
  // it.
  Hub().nowUsedTrashCan->UpdataTrashCan();
  bar.Flash();
  RefreshBins();
  UpdateMission();
  if (Hub().onTutorial) Hub().missionManager->AddTutorialCount(1);
  return true;
}

void Equip(int binId) {
  GameManager& hub = Hub();
  PlayClick();
  // While a change is running, a tap gives its click and nothing more.
  if (hub.trashCanChanger->onNow) return;
  hub.nowChanged = true;
  hub.ClearBackStack();
  Menu().SlideAwayBinPage();
  // With more in it than the vehicles carry, the old bin stays in use until the change has dealt with that.
  const bool overloaded =
      hub.ReturnWeight(hub.nowUsedTrashCan->totalWeight) >= Record().ReturnMaximumSellingWeight();
  // A weight equal to the maximum counts as overloaded too. The changer below gets the new id in
  // either case.
  if (!overloaded) Record().nowUsedBin = binId;
  hub.trashCanChanger->TrashCanChange(binId);
  RefreshBins();
}

}  // namespace

void ContentsBar::UpdateBar(const Bins::Bin& bin) {
  const int index = Data().bin.ReturnIndex(bin.id);
  const bool owned = Contains(Record().unlocked_Bin, index);
  // For example, with only indexes 0 and 1 unlocked, index 2 is next and index 3 is locked.
  const bool isNext = !owned && BinUnlockCheck(index);
  const bool inUse = Record().nowUsedBin == bin.id;

  id = bin.id;
  _name->SetText(Tr(bin.bin_name));
  ShowIcon(bin.img_name + "_icon", owned);
  ShowOwned(owned);
  options->SetActive(owned);
  questOpenPanel->SetActive(!owned && !isNext);
  // A next bin above the player's level has neither the lock panel nor this button; ShowLockedBin
  // writes the level it requires.
  unlockBtn->SetActive(isNext && Record().level >= bin.required_level);
  setEquipBtn->SetActive(owned && !inUse);
  equippedMark->SetActive(owned && inUse);
  if (owned) {
    ShowOwnedBin(bin, index);
  } else {
    ShowLockedBin(bin);
  }
}

void ContentsBar::ShowOwnedBin(const Bins::Bin& bin, int index) {
  const UpgradeTerms terms = TermsOf(bin, index);
  const UpgradeOffer offer = OfferFor(terms);
  ShowOffer(terms, offer);
  nowOption->SetText(HeightText(bin, terms.level));
  upgradeOptionOther->SetText(
      NextValueText(offer, HeightText(bin, terms.level + offer.buyCount), *nowOption));
  BindRepeatable(*upgradeBtn, [this, &bin, index] { return Upgrade(*this, bin, index); });
  setEquipBtn->onClick.SetListener([&bin] { Equip(bin.id); });
}

void ContentsBar::ShowLockedBin(const Bins::Bin& bin) {
  upgradeOption->SetText(Record().level < bin.required_level ? Tr(kRequiredLevelText, bin.required_level)
                                                             : "?");
  buyPrice_Locked->SetText(Tr(kChallengeText));
  // The challenge is dimmed during the tutorial and on the bin that was challenged last.
  unActiveBuy->SetActive(Hub().onTutorial || Menu().lastChallengeID == bin.id);
  unlockBtn->onClick.SetListener([&bin] { Menu().StartChallenge(bin.id); });
}

void ContentsBar::ShowChallengeRest(double seconds) const {
  // Writes over the dimming and the label from ShowLockedBin; the next redraw of the row puts the
  // challenge label back.
  unActiveBuy->SetActive(true);
  buyPrice_Locked->SetText(ToFixedText(seconds, 0) + Tr(kSecondsText));
}

}  // namespace gorvik
