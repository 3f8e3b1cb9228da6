/*
 * Pays out a broken tile. ShowFor works out the amount once, shows it on a pooled label at the
 * tile, and gives the same amount to the flight for that item type. The flight passes Credit on
 * with its type bound, and Credit adds the amount to the matching balance. The icons here and the
 * page's flights are both indexed by ItemType, so a new type needs an entry in each.
 */
#include "events/metal_collect/metal_collect_effext.h"

#include "core/game_manager.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "engine/drawing/text.h"
#include "engine/numbers.h"
#include "events/metal_collect_manager.h"
#include "progression/daily_quest_manager.h"

namespace gorvik {
namespace {

using ItemType = SlotCollect::ItemType;

// By ItemType.
constexpr const char* kFlyingIcons[] = {"JunkEffect", "MagnetEffect", "TongEffect", "GemImage"};

// A magnet or tongs tile pays exactly 1; the diamond amount comes from the constants, and the
// metal amount goes through ReturnMetal first.
double RewardOf(ItemType type) {
  if (type == ItemType::normal) return Hub().ReturnMetal(Data().common.SG_metal_get_count);
  return type == ItemType::dia ? Data().common.SG_dia_get_count : 1;
}

void Credit(ItemType type, double amount) {
  GameManager& hub = Hub();
  switch (type) {
    case ItemType::magnet: return hub.AddPlayerMagnet(amount);
    case ItemType::tryCount: return hub.AddPlayerTongs(amount, true);
    case ItemType::dia: return hub.AddPlayerGem(amount, "고철수집_다이아");
    case ItemType::normal:
      hub.AddPlayerJunk(amount);
      // Only metal counts towards quests, and both get the same amount, cut to an int.
      for (const char* quest : {"107", "207"}) hub.dailyQuestManager->CheckQuest(quest, ToInt(amount));
  }
}

}  // namespace

TileRewardFlight::TileRewardFlight(ItemType type, Node& counterIcon) : type_(type) {
  topCoinIcon = &counterIcon;
  count = 1;
  x = y = 0;
}

void TileRewardFlight::OnEffect(double price, Vec2 start, bool onSound) {
  // bind_front fixes the type, which leaves a callable that takes just the amount.
  Fly(price, {.poolKey = kFlyingIcons[static_cast<int>(type_)],
              .parent = Hub().coinOverEffectParent,
              .start = start,
              .credit = std::bind_front(Credit, type_),
              .silent = !onSound});
}

void MetalCollectEffext::ShowFor(const SlotCollect& tile, bool onSound) {
  // Amount and position are taken while the tile is still on the board. The flight gets copies, so
  // it does not depend on the tile after Replace has pooled it.
  const double price = RewardOf(tile.itemType);
  const Vec2 start = tile.node().position();
  const auto& effect = PoolManager::inst->GetPoolItem<MetalCollectEffext>(kPoolKey);
  effect.node().SetParent(*Hub().coinOverEffectParent);
  effect.node().SetPosition(start);
  // Cut like the counter that it flies to.
  effect.priceText->SetText("+" + Currency::ToBalanceString(price));
  effect.SetActive(true);
  // A diamond tile has type 3 and uses the fourth flight; at() throws if the page has fewer.
  Hub()
      .metalCollectManager->flights.at(static_cast<std::size_t>(tile.itemType))
      ->OnEffect(price, start, onSound);
}

// Uses the key that ShowFor took the label under, so the label goes back to the same pool.
void MetalCollectEffext::ReturnObject() const {
  PoolManager::inst->ReturnPoolObject(kPoolKey, node());
}

}  // namespace gorvik
