/*
 * Draws the row of a kind of trash and sells the kind and its levels. A row is owned, for sale or
 * locked, depending on whether its theme is open and the kind before it in that theme is unlocked.
 * One level changes both the weight and the interval, so an owned row shows two values now and two
 * after the purchase, or a single word when the shown weight would not change. Themes list trash
 * by id, but the record keeps unlocks and levels by table index, hence the conversions.
 */
#include <algorithm>

#include "core/object_drop_controller.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "research/encyclopedia_manager.h"
#include "services/firebase_manager.h"
#include "ui/clips.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

constexpr int kPreviousFirstText = 1040031;
constexpr int kWorldClosedText = 1040038;

UpgradeTerms TermsOf(const Trashs::Trash& trash, int index) {
  return {Record().upgrade_Trash[index], trash.w_max_level, trash.w_initial_price, trash.w_multiplier_price};
}

// One level raises the weight and shortens the interval, so the sale ends with whichever tops out first.
bool HasLevelsForSale(const Trashs::Trash& trash, int level) {
  // This covers the interval's limit; the weight's limit travels in the terms as `maxLevel`.
  return level < trash.t_max_level;
}

std::string WeightText(const Trashs::Trash& trash, int level) {
  // The addend is in thousandths of the initial weight: 100 grams with an addend of 50 come to 150
  // at level 10, before ReturnWeight is applied.
  const double grams = trash.w_initial_value * (1 + trash.w_addend_value * 0.001 * level);
  return Currency::ConvertToWeight(Hub().ReturnWeight(grams));
}

std::string IntervalText(const Trashs::Trash& trash, int level) {
  // The initial value is in hundredths of a second and the addend in ten-thousandths of it: 200
  // with an addend of 100 gives 1.8 seconds at level 10, before the bonus.
  const double seconds = trash.t_initial_value * 0.01 * (1 - trash.t_addend_value * 0.0001 * level);
  return ToFixedText(seconds * Hub().ReturnBonusTrashSpawnTimer(), 2) + "/" + Tr(kSecondsText);
}

// The kinds of a theme are bought in order.
bool TrashUnlockCheck(int id) {
  const std::vector<int>& kinds = Data().theme.ReturnToID(Menu().nowSelectTheme)->using_trash;
  const auto kind = std::ranges::find(kinds, id);
  // A kind that is not in the selected theme is not for sale. The check also guards the step back
  // to the previous kind below.
  if (kind == kinds.end()) return false;
  return kind == kinds.begin() ||
         Contains(Record().unlocked_Trash, Data().trash.ReturnThisIndex(*(kind - 1)));
}

void AfterPurchase(const ContentsBar& bar) {
  Menu().RefreshList(BottomMenuManager::kTrashPage);
  Hub().encyclopediaManager->PageNoticeCheck();
  bar.Flash();
  UpdateMission();
}

bool Upgrade(const ContentsBar& bar, const Trashs::Trash& trash, int index) {
  const UpgradeTerms terms = TermsOf(trash, index);
  // Past the interval's limit no payment is tried, so nothing is charged and a held button stops.
  const int levels = HasLevelsForSale(trash, terms.level) ? PayForUpgrade(terms) : 0;
  if (levels == 0) return false;
  Record().upgrade_Trash[index] += levels;
  AfterPurchase(bar);
  return true;
}

void Unlock(const ContentsBar& bar, const Trashs::Trash& trash, int index) {
  GameManager& hub = Hub();
  // Repeats the row's conditions at the tap, so that a second tap on the same button cannot pay
  // twice.
  if (Contains(Record().unlocked_Trash, index) || !hub.ReturnPlayerMoneyCheck(trash.trash_open_price, false))
    return;
  hub.PopSound(clip::kUpgrade);
  hub.RemovePlayerMoney(trash.trash_open_price);
  Record().unlocked_Trash.push_back(index);
  // Only a kind of the theme in use starts to drop right away; a purchase for another theme leaves
  // the current drops alone.
  if (Data().theme.ReturnIdToTrashNum(index) == Record().nowUsedTheme) hub.objectDrop->AddDropTable(trash.id);
  AfterPurchase(bar);
  FirebaseManager::EventLog("trash", "id", trash.id);
}

}  // namespace

void ContentsBar::UpdateBar(const Trashs::Trash& trash) {
  const Player& player = Record();
  const int index = Data().trash.ReturnThisIndex(trash.id);
  const bool themeOpen = Contains(player.unlocked_Theme, Data().theme.ReturnIdToTrashNum(index));
  // A kind unlocked in the record still counts as not owned while its theme is closed.
  const bool owned = themeOpen && Contains(player.unlocked_Trash, index);
  const bool forSale = !owned && themeOpen && TrashUnlockCheck(trash.id);
  const bool affordable = Hub().ReturnPlayerMoneyCheck(trash.trash_open_price, false);

  id = trash.id;
  _name->SetText(Tr(trash.trash_name));
  ShowIcon(ToText(trash.id), owned, trash.icon_expansion_rate);
  nowOption->SetText(WeightText(trash, player.upgrade_Trash[index]));
  nowOptionOther->SetText(IntervalText(trash, player.upgrade_Trash[index]));
  ShowOwned(owned);
  questOpenPanel->SetActive(!owned && !forSale);
  questOpenText->SetText(Tr(themeOpen ? kPreviousFirstText : kWorldClosedText));
  unlockBtn->SetActive(forSale);
  noticeIcon->SetActive(forSale && affordable);
  if (owned) return ShowOwnedTrash(trash, index);

  // A recycled row may still show these from an owned kind; ShowOwnedTrash sets them again when
  // the row needs them.
  for (Text* next : {upgradeOption, upgradeOptionOther, questText}) next->SetActive(false);
  ShowUnlockPrice(trash.trash_open_price);
  unlockBtn->onClick.SetListener([this, &trash, index] { Unlock(*this, trash, index); });
  if (affordable && themeOpen) Menu().SetNotice(BottomMenuManager::kTrashPage);
}

void ContentsBar::ShowOwnedTrash(const Trashs::Trash& trash, int index) {
  const UpgradeTerms terms = TermsOf(trash, index);
  // Without levels for sale the empty offer stands in, and its count of 0 makes NextValueText
  // answer with the word for the maximum.
  const UpgradeOffer offer = HasLevelsForSale(trash, terms.level) ? OfferFor(terms) : UpgradeOffer{};
  ShowOffer(terms, offer);
  upgradeOption->SetText(WeightText(trash, terms.level + offer.buyCount));
  upgradeOptionOther->SetText(
      NextValueText(offer, IntervalText(trash, terms.level + offer.buyCount), *nowOptionOther));
  // The weight's text decides for both values: if it stays the same, the new interval is hidden
  // too and `questText` takes their place.
  const bool grows = upgradeOption->text() != nowOption->text();
  upgradeOption->SetActive(grows);
  upgradeOptionOther->SetActive(grows);
  questText->SetActive(!grows);
  // When this is visible the two weights read alike, so it says either that the maximum is reached
  // or that the gain is too small to show.
  questText->SetText(NextValueText(offer, upgradeOption->text(), *nowOption));
  BindRepeatable(*upgradeBtn, [this, &trash, index] { return Upgrade(*this, trash, index); });
}

}  // namespace gorvik
