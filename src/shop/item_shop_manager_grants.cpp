/*
 * Turns a product id, a diamond shop order or an id with a count into goods for the player. The
 * public calls find their row, book the purchase where it is counted, open the popup, and give
 * each goods a popup line before granting it. They share the player's record and rewardParent,
 * whose lines belong to the latest grant. FinishGrant has to follow the counters and the goods,
 * because it redraws the pages from the record and then saves. An unknown product or order returns
 * before anything is changed.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "core/game_manager.h"
#include "core/goods.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "events/book_stack_game_manager.h"
#include "events/christmas_event_shop.h"
#include "events/snake_game.h"
#include "events/suika_game_manager.h"
#include "events/swipe_merge_game_manager.h"
#include "progression/buff_manager.h"
#include "research/building_game_manager.h"
#include "services/database_manager.h"
#include "shop/item_shop_manager.h"
#include "shop/pack_rules.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

// Goods that old offers named. They have a picture and grant nothing.
constexpr int kRetiredAutoPress = 801;
constexpr int kRetiredAutoSell = 802;

// AddReward turns away an id without an entry here, so new goods need a picture in this table
// before a pack can grant them.
constexpr auto kIcons = std::to_array<std::pair<int, const char*>>({
    {goods::kCoin, "coin"},
    {goods::kGem, "gem"},
    {goods::kGuardianTicket, "ticket_guardian"},
    {goods::kFootTicket, "ticket_foot"},
    {goods::kArtifactTicket, "ticket_artifact"},
    {goods::kHeart, "heart"},
    {goods::kJunk, "junk"},
    {goods::kGum, "gum"},
    {goods::kTongs, "tongs"},
    {goods::kMagnet, "magnet"},
    {goods::kToothpaste, "toothpaste"},
    {goods::kStar, "token_star"},
    {goods::kPhone, "phone"},
    {goods::kSnakeToken, "token_snake"},
    {goods::kRice, "rice"},
    {goods::kBookToken, "token_book"},
    {goods::kBook, "book"},
    {goods::kNoAds, "no_ads"},
    {kRetiredAutoPress, "hud_auto"},
    {kRetiredAutoSell, "icon_auto_2"},
    {goods::kSpawnBoost, "icon_auto_3"},
    {goods::kAutoSellBoost, "icon_auto_2"},
    {goods::kChargeBoost, "icon_auto_4"},
    {goods::kPowerBoost, "icon_power_1"},
    {goods::kCoinBoost, "icon_power_2"},
    {goods::kGuardianBoost, "icon_power_3"},
    {goods::kGumBoost, "boost_gum_power"},
    {goods::kGumStoreStep, "boost_gum_cargo"},
});

// The steps of the chew store, each of which puts its card at a fixed place in the chain.
constexpr std::array kStorePacks{"gorvik_pack_8", "gorvik_pack_10", "gorvik_pack_11"};
// The place in this array is the index into weeklyCheck: gorvik_weekly_3 sets entry 2. Reordering
// it would make flags that are already set stand for other packs.
constexpr std::array kWeeklyPacks{"gorvik_weekly_1", "gorvik_weekly_2", "gorvik_weekly_3", "gorvik_weekly_4"};

template <size_t N>
std::optional<int> PositionIn(const std::array<const char*, N>& products, const std::string& productId) {
  const auto found = std::find(products.begin(), products.end(), productId);
  if (found == products.end()) return std::nullopt;
  return static_cast<int>(found - products.begin());
}

template <class Row>
const Row* FindProduct(const std::vector<Row>& rows, const std::string& productId) {
  // The text of kNone finds nothing, even if a row carries that same text as its product id.
  return productId == ToText(kNone) ? nullptr : FindRow(rows, &Row::product_id, productId);
}

// Goods without a count are described by a text instead, but only the currencies up to `lastDescribed`.
std::string CountText(int id, int count, int textId, int lastDescribed) {
  if (count != kNone) return ToText(count);
  // `lastDescribed` is kGum for packages and kMagnet for the diamond shop. Goods outside these ids
  // that have no count get an empty string, so their line shows no amount.
  const bool described =
      id == goods::kCoin || id == goods::kGem || (id >= goods::kHeart && id <= lastDescribed);
  return described ? Tr(textId) : "";
}

void RedrawWhatShows(int id) {
  const GameManager& hub = Hub();
  // The tests are not exclusive. A grant of kBook redraws the Christmas page here and also sets
  // the start button of the book game below.
  if (id >= goods::kToothpaste && id <= goods::kBook && id != goods::kBookToken)
    hub.swipeMergeGameManager->christmasEventShop->UpdatePage();
  if (id == goods::kStar) hub.suikaGameManager->SetStartButton();
  if (id == goods::kSnakeToken) hub.snakeGameManager->SetStartButton();
  if (id == goods::kBookToken || id == goods::kBook) hub.bookGameManager->SetStartButton();
  // The pack with the hearts is on sale right over the start button of their game.
  if (id == goods::kHeart) hub.swipeMergeGameManager->SetStartButton();
  if (id == goods::kGumBoost || id == goods::kGumStoreStep) hub.buildingGameManager->UpdateCount();
}

}  // namespace

std::string ItemShopManager::ReturnIcon(int id) {
  const auto entry = std::ranges::find(kIcons, id, &std::pair<int, const char*>::first);
  return entry == kIcons.end() ? "" : entry->second;
}

void ItemShopManager::AddReward(int id, int buyType, int count) {
  if (ReturnIcon(id).empty()) return;
  // The reason tells free goods from bought ones. The diamond shop and GetItem pass a buyType of
  // 0, so theirs count as bought.
  GrantGoods(id, count, buyType == kFreeDailyPack ? "상점_무료" : "상점_구매");
  RedrawWhatShows(id);
}

void ItemShopManager::GetShopItem(const std::string& productId) {
  const Shops::Shop* row = FindProduct(Data().shop.listshopRow, productId);
  if (row == nullptr) return;
  if (row->buy_type == kOneOffPack) {
    int& position = Record().shopChecker.at(row->order - 1);
    // A store pack sets its position outright: gorvik_pack_10 has index 1, so the position becomes
    // 2 whatever it was. Any other one-off pack moves on by one, say from 0 to 1. Orders start at
    // 1, and at() throws for an order without an entry.
    position = PositionIn(kStorePacks, productId).value_or(position) + 1;
  }
  // Counted for every buy_type, since IsOnSale holds this number against the purchase limit. It
  // has to rise before FinishGrant redraws the cards.
  ++Record().otherData.buyCount.at(Data().shop.ReturnIndex(row->id));
  GrantPackage(*row);
  FinishGrant();
  // Sent after FinishGrant, so the local save is already done by then.
  DatabaseManager::inst->PostDataBaseSendSaveData();
}

void ItemShopManager::GetShop3Item(const std::string& productId) {
  const Shops3::Shop3* row = FindProduct(Data().shop3.listshop3Row, productId);
  if (row == nullptr) return;
  if (row->buy_type == kOneOffPack) ++Record().shop3Checker.at(row->order - 1);
  if (const std::optional<int> week = PositionIn(kWeeklyPacks, productId))
    Record().otherData.weeklyCheck.at(*week) = true;
  GrantPackage(*row);
  FinishGrant();
}

void ItemShopManager::GetGemShopItem(int order) {
  const Shops2::Shop2* row = Data().shop2.ReturnToOrder(order);
  if (row == nullptr) return;
  OpenGrantPopup();
  AddRewardLine(row->goods_id, CountText(row->goods_id, row->goods_count, row->name, goods::kMagnet), false);
  AddReward(row->goods_id, 0, std::max(row->goods_count, 0));
  FinishGrant();
}

void ItemShopManager::GetItem(int id, int count) {
  OpenGrantPopup();
  AddRewardLine(id, ToText(count), false);
  AddReward(id, 0, count);
  FinishGrant();
}

void ItemShopManager::GrantPackage(const PackageRow& row) const {
  OpenGrantPopup();
  // The lists of a row run in parallel: entry 2 of each describes the same goods. The other three
  // must be at least as long as goods_id.
  for (size_t slot = 0; slot < row.goods_id.size(); ++slot) {
    const int id = row.goods_id[slot];
    const int count = row.goods_count[slot];
    AddRewardLine(id, CountText(id, count, row.goods_text[slot], goods::kGum), row.looping_icon[slot] == 1);
    // The line above gets the raw count, but the grant gets at least 0, so a negative count cannot
    // take goods away.
    AddReward(id, row.buy_type, std::max(count, 0));
  }
  Hub().SetLoading(false);
}

void ItemShopManager::OpenGrantPopup() const {
  // Lines of the previous grant go back to the pool first, or they would stand among the new ones.
  for (Node* line : rewardParent->Children())
    PoolManager::inst->ReturnPoolObject(ShopRewardBox::kPoolKey, *line);
  // Other popups sell things too.
  compleatePopup->SetAsLastSibling();
  compleatePopup->SetActive(true);
}

void ItemShopManager::AddRewardLine(int id, const std::string& count, bool forGood) const {
  if (id == kNone) return;
  auto& line = PoolManager::inst->GetPoolItem<ShopRewardBox>(ShopRewardBox::kPoolKey);
  line.node().SetParent(*rewardParent);
  line.icon->SetPicture(ReturnIcon(id));
  line.count->SetText(count);
  line.autoIcon->SetActive(forGood);
  line.SetActive(true);
}

void ItemShopManager::FinishGrant() {
  Hub().buffManager->UpdateBuff();
  Menu().UpdateAllContent(false);
  UpdatePage();
  UpdatePage3();
  // Saving comes last so that the positions, counts and goods set before this call are all
  // included.
  Data().SaveData();
}

}  // namespace gorvik
