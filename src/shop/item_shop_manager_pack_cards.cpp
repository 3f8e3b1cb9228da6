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
  return Record().shopChecker.at(row.order - 1);
}

const std::vector<Shops::Shop>& SetOf(const Shops::Shop& row) {
  return Data().shop.shopSets.at(row.order - 1);
}

// For the packs that may be bought a few times.
bool IsInStock(const Shops::Shop* row) {
  return row != nullptr && ChainPosition(*row) < SetOf(*row).front().buyable_count && IsOnSale(*row);
}

}  // namespace

void ItemShopManager::UpdatePackCards() {
  const OtherData& other = Record().otherData;
  UpdateBoostCard(*powerUpPagePanel, kPowerUpPack, other.playerBuff_Guardian == 1);
  UpdateBoostCard(*autoSellPagePanel, kAutoSellPack, other.playerAuto_Sell == 1);
  UpdateMetalCollectPage();
  UpdateEvent01Page();
}

void ItemShopManager::UpdateBoostCard(const ItemShopPanel& card, const char* productId, bool owned) {
  const Shops::Shop* row = Data().shop.ReturnToProductID(productId);
  const bool shown = !owned && row != nullptr && ChainPosition(*row) < Count(SetOf(*row)) && IsOnSale(*row);
  card.SetActive(shown);
  if (shown) Offer(card, *row, std::nullopt, &ItemShopManager::GetShopItem);
}

void ItemShopManager::UpdateMetalCollectPage() {
  const Shops::Shop* row = Data().shop.ReturnToProductID(kMetalPack);
  const bool shown = IsInStock(row);
  metalCollectPanel->SetActive(shown);
  collectMiniShop->SetActive(!shown);
  if (shown) Offer(*metalCollectPanel, *row, TimesBought(*row), &ItemShopManager::GetShopItem);
}

void ItemShopManager::UpdateEvent01Page() {
  EventPage& events = *Hub().eventPage;
  const std::string key = events.ReturnEventShopKey();
  const Shops::Shop* row = Data().shop.ReturnToProductID(std::string(kEventPackPrefix) + key);
  const bool shown = IsInStock(row) && events.ReturnNowEventState(key);
  Event01PagePanel->SetActive(shown);
  if (!shown) return;
  Offer(*Event01PagePanel, *row, TimesBought(*row), &ItemShopManager::GetShopItem);
  Event01PagePanel->myBtn->onClick.SetListener([this, pack = *row] { BuyEventPack(pack); });
}

// The card may outlast its event by a moment.
void ItemShopManager::BuyEventPack(const PackageRow& row) {
  PlayClick();
  EventPage& events = *Hub().eventPage;
  if (events.ReturnNowEventState(events.ReturnEventShopKey())) {
    Buy(row, &ItemShopManager::GetShopItem);
  } else {
    EventGame::Of(events.eventState).CloseEventPage();
  }
}

}  // namespace gorvik
