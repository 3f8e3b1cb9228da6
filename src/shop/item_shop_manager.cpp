/*
 * Runs the shop page with its tabs for packages, weekly packs and diamond goods. UpdatePage and
 * UpdatePage3 choose a table row for each card and hand it to Offer, which shows it and binds the
 * button to Buy; Buy settles the price and then calls the grant method that came with the offer.
 * Diamond goods take a shorter path, from SetPage_Gem through BuyWithGems to GetGemShopItem. Both
 * paths charge through TryPayGems before they grant.
 */
#include "shop/item_shop_manager.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/tables/row_search.h"
#include "events/event_page.h"
#include "services/firebase_manager.h"
#include "shop/gem_payment.h"
#include "shop/pack_rules.h"
#include "ui/menu_support.h"
#include "ui/time_text.h"

namespace gorvik {
namespace {

constexpr int kPackagesTab = 0;
constexpr int kWeeklyTab = 1;
constexpr int kGemTab = 2;

constexpr int kThemesForEventPacks = 3;

// For analytics; null for goods whose purchase is not reported.
const char* PurchaseLabel(int goodsId) {
  switch (goodsId) {
    case goods::kJunk: return "구매_고철";
    case goods::kGum: return "구매_개껌";
    case goods::kTongs: return "구매_집게";
    case goods::kMagnet: return "구매_자석";
    default: return nullptr;
  }
}

bool IsListed(const Shops::Shop& row) {
  if (row.shop_invisible == 1 || !IsOnSale(row)) return false;
  if (row.buy_type == kOneOffPack && TimesBought(row) > 0) return false;
  if (!row.product_id.starts_with(kEventPackPrefix)) return true;
  // Reached by event packs alone. What follows the prefix in product_id is the key by which the
  // event page is asked for the event's state.
  return Count(Record().unlocked_Theme) >= kThemesForEventPacks &&
         Hub().eventPage->ReturnNowEventState(row.product_id.substr(kEventPackPrefix.size()));
}

}  // namespace

void ItemShopManager::OnStart() {
  openBtn->onClick.SetListener([this] {
    if (RefusedByTutorial()) return;
    OnPage();
    PlayClick();
    Hub().SetVolume(true);
  });
  exitBtn->onClick.SetListener([this] { ExitPage(); });
  compleateBtn->onClick.SetListener([this] {
    PlayClick();
    compleatePopup->SetActive(false);
  });
  for (int tab = 0; tab < Count(tabBtns); ++tab) {
    tabBtns[tab]->onClick.SetListener([this, tab] {
      PlayClick();
      ShowTab(tab);
    });
  }
  // Both lists show the same rows, counted from the first. Unlike the two pages below, they are
  // not filled again when the shop opens.
  SetPage_Gem(panels_Gem);
  SetPage_Gem(panels_Collect);
  UpdatePage();
  UpdatePage3();
}

// Hides the pages without the click, volume change or back stack step of ExitPage.
void ItemShopManager::Closer() const {
  for (Node* page : {popup, popup_Gem, popup_Weekly}) page->SetActive(false);
}

void ItemShopManager::OnPage() {
  popup->SetActive(true);
  ShowTab(kPackagesTab);
  UpdatePage();
  UpdatePage3();
  Hub().SetUIBoolean([this] { ExitPage(); });
}

void ItemShopManager::ExitPage() const {
  popup->SetActive(false);
  Hub().SetVolume(false);
  PlayClick();
  Hub().PopBackStack();
}

void ItemShopManager::ShowTab(int tab) const {
  popup_Packs->SetActive(tab == kPackagesTab);
  popup_Weekly->SetActive(tab == kWeeklyTab);
  popup_Gem->SetActive(tab == kGemTab);
  for (int index = 0; index < Count(tabMarks); ++index) tabMarks[index]->SetActive(index == tab);
}

void ItemShopManager::UpdatePage() {
  const auto& sets = Data().shop.shopSets;
  for (int set = 0; set < Count(sets); ++set) {
    const ItemShopPanel& card = *panels[set];
    const int position = Record().shopChecker[set];
    // shopChecker holds the place reached in the set: at 3 in a set of three rows the card is
    // hidden, and the bounds test keeps a fourth row from being read.
    card.SetActive(position < Count(sets[set]) && IsListed(sets[set][position]));
    if (!card.activeSelf()) continue;
    const Shops::Shop& row = sets[set][position];
    // The first place belongs to the free item.
    if (row.hot_mark == kNewMark) card.node().SetSiblingIndex(1);
    Offer(card, row, TimesBought(row), &ItemShopManager::GetShopItem);
  }
  UpdatePackCards();
}

void ItemShopManager::UpdatePage3() {
  const auto& sets = Data().shop3.shopSets;
  for (int set = 0; set < Count(sets); ++set) {
    const ItemShopPanel& card = *panels3[set];
    // The emptiness test must come before the first row is touched. A set without a price is
    // hidden too, as Buy would refuse it.
    card.SetActive(!Record().otherData.ReturnWeeklyCheck(set) && !sets[set].empty() &&
                   PackPrice(sets[set][0]));
    if (!card.activeSelf()) continue;
    const PackageRow& row = sets[set][0];
    if (row.hot_mark == kNewMark) card.node().SetSiblingIndex(0);
    Offer(card, row, 0, &ItemShopManager::GetShop3Item);
    card.ShowAsWeekly(row);
  }
  UpdatePackCards();
  // Read from the cards' own state, so it comes after the loop has settled each of them.
  soldOutImage->SetActive(std::ranges::none_of(panels3, &ItemShopPanel::activeSelf));
}

void ItemShopManager::ReturnTimer(float seconds) const {
  timer->SetText(HoursMinutesSeconds(seconds));
}

void ItemShopManager::Offer(const ItemShopPanel& card, const PackageRow& row, std::optional<int> bought,
                            Grant grant) {
  card.Show(row, bought);
  // Only the free pack sets the shop's dot, or the other cards would overwrite it. Show comes
  // first, since the state of the card's own dot is copied here.
  if (row.buy_type == kFreeDailyPack) notice->SetActive(card.notice->activeSelf());
  // The row is captured by copy, so the listener does not depend on the reference passed in.
  card.myBtn->onClick.SetListener([this, row, grant] {
    PlayClick();
    Buy(row, grant);
  });
}

void ItemShopManager::Buy(const PackageRow& row, Grant grant) {
  if (row.buy_type == kFreeDailyPack) {
    int& taken = Record().otherData.dailyReward_1;
    if (taken == 1) return;
    // Marked before the grant, so a second tap ends at the check above.
    taken = 1;
  } else if (const std::optional<int> price = PackPrice(row); !price || !TryPayGems(*price)) {
    // Without a price, or with too few diamonds, nothing is granted.
    return;
  }
  (this->*grant)(row.product_id);
}

void ItemShopManager::SetPage_Gem(const std::vector<GemShopPanel*>& cards) {
  for (int index = 0; index < Count(cards); ++index) {
    // Cards and rows pair up by index, and at() throws when a card has no row.
    const Shops2::Shop2& row = Data().shop2.listshop2Row.at(index);
    cards[index]->Show(row);
    cards[index]->myBtn->onClick.SetListener([this, row] { BuyWithGems(row); });
  }
}

void ItemShopManager::BuyWithGems(const Shops2::Shop2& row) {
  PlayClick();
  // A refusal ends here with neither report nor goods, and TryPayGems has already told the player
  // why.
  if (!TryPayGems(row.price_dia)) return;
  if (const char* label = PurchaseLabel(row.goods_id)) FirebaseManager::EventLog("dia_use", "id", label);
  GetGemShopItem(row.order);
}

}  // namespace gorvik
