/*
 * Holds the drawing steps that the different kinds of list row share: icon, level, price, next
 * value and the panels over what is not owned. The UpdateBar overloads for the kinds call these
 * with values they have worked out, and only the ranking row is drawn completely here. The helpers
 * write widgets and leave the player's record alone.
 */
#include "ui/contents_bar.h"

#include <utility>

#include "core/game_manager.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/ui.h"
#include "ui/hold_repeat.h"
#include "ui/menu_support.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

constexpr int kLevelsBoughtText = 1040020;
constexpr int kSmallGainText = 1040036;
constexpr Color kSilhouette{0, 0, 0};

}  // namespace

void ContentsBar::UpdateBar(int num) const {
  playerBackground->SetActive(num == 0);
  // Place 2 lights `medals[1]` and puts out the others; 0, or a place past the last medal, lights
  // none.
  for (int place = 1; place <= Count(medals); ++place) medals[place - 1]->SetActive(place == num);
  if (num == 0) nowOption->SetText(Currency::ToCurrencyString(Record().maximizeWeight, false));
}

void ContentsBar::Flash() const {
  myAnim->SetTrigger("show");
}

void ContentsBar::BindRepeatable(Button& button, std::function<bool()> action) {
  // The tap gets a copy and ignores the result; the hold gets the original, so the copy has to be
  // made before the move.
  button.onClick.SetListener([action] { action(); });
  button.node().Get<HoldRepeat>().action = std::move(action);
}

void ContentsBar::ShowIcon(const std::string& key, bool owned, float percent) const {
  DataManager::LoadSpriteAsync(key, *icon);
  icon->color = owned ? Color{} : kSilhouette;
  icon->node().SetScale(percent / 100);
}

void ContentsBar::ShowLevel(int now, bool atMaximum) const {
  level->SetText(atMaximum ? "Lv. Max" : Format("Lv. {0}", now));
}

// Levels are counted from 0 in the record and from 1 on screen.
void ContentsBar::ShowOffer(const UpgradeTerms& terms, const UpgradeOffer& offer) const {
  // With a maximum of 10, a recorded level of 9 reads "Lv. 10" and can still be upgraded, while 10
  // reads "Lv. Max".
  const bool atMaximum = terms.level >= terms.maxLevel;
  ShowLevel(terms.level + 1, atMaximum);
  maxLevel->SetActive(atMaximum);
  upgradeBtn->SetActive(!atMaximum);
  countText->SetText(Tr(kLevelsBoughtText, offer.buyCount));
  buyPrice_Activity->SetText(Currency::ToPriceString(offer.price));
  unActivePanel->SetActive(!Hub().ReturnPlayerMoneyCheck(offer.price, terms.useGem));
}

std::string ContentsBar::NextValueText(const UpgradeOffer& offer, const std::string& next, const Text& now) {
  if (offer.buyCount == 0) return Tr(kMaximumText);
  // Compares the texts, not the numbers: a real gain can vanish in the rounding for display.
  return next == now.text() ? Tr(kSmallGainText) : next;
}

void ContentsBar::ShowUnlockPrice(double price) const {
  buyPrice_Locked->SetText(Currency::ToPriceString(price));
  unActiveBuy->SetActive(!Hub().ReturnPlayerMoneyCheck(price, false));
}

void ContentsBar::ShowOwned(bool owned) const {
  closePanel->SetActive(!owned);
  levelBadge->SetActive(owned);
  // An owned row keeps the upgrade widgets as they were set. For a row not owned, this must run
  // after ShowOffer, which would bring the button back.
  if (owned) return;
  upgradeBtn->SetActive(false);
  maxLevel->SetActive(false);
}

}  // namespace gorvik
