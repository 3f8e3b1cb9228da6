/*
 * Advances the timer of each standing building once a second and pays its chew into the shared
 * store in the record. Time away goes through AddToStore as well, in whole cycles, so the cap
 * holds for both. Collect empties the store, and BuildingMoneyCheck shows whether it is full.
 */
#include <algorithm>
#include <cmath>

#include "core/reward_effects.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/quenlog.h"
#include "engine/format.h"
#include "engine/ui.h"
#include "progression/buff_manager.h"
#include "research/building_block.h"
#include "research/building_game_manager.h"
#include "research/building_object.h"
#include "ui/clips.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr float kTickSeconds = 1;
constexpr float kCycleSeconds = 60;

// How far a tick moves a building's timer.
float ReturnBuff() {
  return Hub().buffManager->buildingBoostTimer > 0 ? 2 : 1;
}

}  // namespace

Sequence BuildingGameManager::CoinCycle() {
  while (true) {
    co_await Wait(kTickSeconds);
    for (const BuildingBlock* block : blocks) {
      for (const BuildingObject* object : block->contents) {
        if (object != nullptr) Produce(*object);
      }
    }
    BuildingMoneyCheck();
  }
}

void BuildingGameManager::Produce(const BuildingObject& object) {
  // A reference into the record, so the progress of a cycle is kept there and not in the object.
  float& timer = Record().otherData.clusterTimer.at(Data().building.ReturnIndex(object.row->id));
  timer += ReturnBuff();
  const bool due = boost || timer >= kCycleSeconds;
  object.SetGauge(due ? 1 : timer / kCycleSeconds);
  if (!due) return;
  // Reset to zero rather than reduced by 60, so a boosted step from 59 to 61 drops the extra
  // second. Boosted throughout, a cycle takes 30 ticks.
  timer = 0;
  object.CallEffect();
  AddToStore(ReturnChew(*object.row, false));
}

void BuildingGameManager::AddToStore(double chew) {
  double& store = Record().nowBuildingMoney;
  // What does not fit is lost: 95 in a store of 100 plus a pay of 10 leaves 100.
  store = std::clamp(store + chew, 0.0, Hub().ReturnMaxGum());
  UpdateCount();
}

double BuildingGameManager::ReturnOneCyclePay() const {
  double pay = 0;
  for (int id : Record().unlocked_Building) pay += ReturnChew(*Data().building.ReturnToID(id), false);
  return pay;
}

void BuildingGameManager::UpdateCount() {
  const double store = Record().nowBuildingMoney;
  const double capacity = Hub().ReturnMaxGum();
  // Rounded up, as collecting pays it.
  price->SetText(Format(GameManager::format_EventTokens, Currency::ToCurrencyString(std::ceil(store)),
                        Currency::ToCurrencyString(capacity)));
  gauge->fillAmount = static_cast<float>(std::min(store / capacity, 1.0));
  unableGetButton->SetActive(store <= 0);
}

void BuildingGameManager::BuildingMoneyCheck() {
  if (Record().unlocked_Building.empty()) return;
  const bool full = Record().nowBuildingMoney >= Hub().ReturnMaxGum();
  getNotice->SetActive(full);
  Menu().SetTechNotice(BottomMenuManager::TechEntry::RealEstate, full);
}

void BuildingGameManager::Collect() {
  double& store = Record().nowBuildingMoney;
  if (store <= 0) return;
  // Rounds up as the label does, so 12.3 pays 13, and must come before the store is cleared.
  chewEffect->OnEffect(std::ceil(store));
  store = 0;
  Hub().PopSound(clip::kSale);
  UpdateCount();
}

void BuildingGameManager::GetOfflineReward(double totalSecond) {
  // 150 seconds make two cycles, and the remaining 30 are dropped; the buildings' own timers do
  // not move, and a running boost is not counted.
  AddToStore(std::floor(totalSecond / kCycleSeconds) * ReturnOneCyclePay());
  BuildingMoneyCheck();
}

void BuildingGameManager::OfflineReward(float totalSecond) {
  if (totalSecond < kCycleSeconds) return;
  const double cycles = std::floor(totalSecond / kCycleSeconds);
  const double pay = ReturnOneCyclePay();
  Quenlog::Log(Format("Offline Building Reward {0} : {1}////{2}", cycles, cycles * pay, pay));
  AddToStore(cycles * pay);
  Hub().SetPlayerGum();
}

}  // namespace gorvik
