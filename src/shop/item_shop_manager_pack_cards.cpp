/*
 * Decides which pack cards in other pages are visible and connects the visible ones to
 * GetShopItem. Each update finds its row by product id, checks the chain position and the sale
 * rules, sets the card's visibility and only then fills it through Offer. The checks read the
 * player's record, so the cards have to be updated again after a grant.
 */
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "events/event_game.h"
#include "events/event_page.h"
#include "shop/item_shop_manager.h"
#include "shop/pack_rules.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

int ChainPosition(const Shops::Shop& row) {
  // Orders start at 1 while the record's list starts at 0.
  return Record().shopChecker.at(row.order - 1);
}

const std::vector<Shops::Shop>& SetOf(const Shops::Shop& row) {
  return Data().shop.shopSets.at(row.order - 1);
}

// For the packs that may be bought a few times.
bool IsInStock(const Shops::Shop* row) {
  // The limit here is that of the set's first row and must be positive: with 0 the pack is never
  // in stock, although IsOnSale takes 0 as unlimited. With a limit of 3, position 2 passes and
  // position 3 does not.
  return row != nullptr && ChainPosition(*row) < SetOf(*row).front().buyable_count && IsOnSale(*row);
}

bool IsEventLive() {
  return Hub().eventPage->ReturnNowEventState(Hub().eventPage->ReturnEventShopKey());
}

}  // namespace

void ItemShopManager::UpdatePackCards() {
  UpdatePowerUpPage();
  UpdateAutoSellPage();
  UpdateMetalCollectPage();
  UpdateEvent01Page();
}

void ItemShopManager::UpdateBoostCard(const ItemShopPanel& card, const char* productId, bool owned) {
  const Shops::Shop* row = Data().shop.ReturnToProductID(productId);
  // The position is compared with the number of rows in the set: a set of one shows its card at
  // position 0 and hides it at 1. The null test must stay ahead of the calls that use the row.
  const bool shown = !owned && row != nullptr && ChainPosition(*row) < Count(SetOf(*row)) && IsOnSale(*row);
  card.SetActive(shown);
  if (shown) Offer(card, *row, std::nullopt, &ItemShopManager::GetShopItem);
}

void ItemShopManager::UpdatePowerUpPage() {
  UpdateBoostCard(*powerUpPagePanel, kPowerUpPack, Record().otherData.playerBuff_Guardian == 1);
}

void ItemShopManager::UpdateAutoSellPage() {
  UpdateBoostCard(*autoSellPagePanel, kAutoSellPack, Record().otherData.playerAuto_Sell == 1);
}

void ItemShopManager::UpdateMetalCollectPage() {
  const Shops::Shop* row = Data().shop.ReturnToProductID(kMetalPack);
  const bool shown = IsInStock(row);
  metalCollectPanel->SetActive(shown);
  CollectMiniShopState(!shown);
  if (shown) Offer(*metalCollectPanel, *row, TimesBought(*row), &ItemShopManager::GetShopItem);
}

// The product id of the running event's pack.
std::string ItemShopManager::ReturnEventShopKey() {
  return std::string(kEventPackPrefix) + Hub().eventPage->ReturnEventShopKey();
}

void ItemShopManager::UpdateEvent01Page() {
  const Shops::Shop* row = Data().shop.ReturnToProductID(ReturnEventShopKey());
  // Asked first, because the start of an event restocks its pack.
  const bool shown = IsEventLive() && IsInStock(row);
  Event01PagePanel->SetActive(shown);
  if (!shown) return;
  Offer(*Event01PagePanel, *row, TimesBought(*row), &ItemShopManager::GetShopItem);
  // Set after Offer, so that a tap passes through the live check in BuyEventPack. The row is
  // copied into the listener, which therefore does not hold on to the pointer.
  Event01PagePanel->myBtn->onClick.SetListener([this, pack = *row] { BuyEventPack(pack); });
}

// The card may outlast its event by a moment.
void ItemShopManager::BuyEventPack(const PackageRow& row) {
  PlayClick();
  if (IsEventLive()) {
    Buy(row, &ItemShopManager::GetShopItem);
  } else {
    EventGame::Of(Hub().eventPage->eventState).CloseEventPage();
  }
}

}  // namespace gorvik
