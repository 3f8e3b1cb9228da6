#include "core/trash_can.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/bin_triggers.h"
#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "core/trash_object.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/tables/row_search.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

constexpr double kRefreshDelay = 2;
constexpr float kLineMoveSeconds = 0.5f;

double PriceOf(double weight) {
  return std::pow(weight, Data().common.selling_exponent * 0.01);
}

}  // namespace

TrashCan& TrashCan::Take(int binId) {
  auto& can = PoolManager::inst->GetPoolItem<TrashCan>(kPoolKey);
  can.id = binId;
  can.SetTrashCan();
  return can;
}

void TrashCan::PlaceUnder(Node& parent) {
  node().SetParent(parent);
  node().SetLocalPosition({});
  SetActive(true);
}

// Boosts come and go without touching the load, so the button is redrawn all the time. In auto mode that is
// also what starts the sale.
void TrashCan::Update() {
  if (Hub().nowUsedTrashCan == this && Engine::current().time() >= refreshFrom_) ScreenSetter();
}

void TrashCan::SetTrashCan() {
  for (Node* item : trashParent->Children()) Hub().objectDrop->ReturnTrash(item->Get<TrashObject>());
  anchor->SetScale(kAnchorScale);
  DataManager::LoadSpriteAsync(ToText(id), *canImage);
  // Every bin is drawn the same size, so a larger one shows as smaller trash.
  trashParent->SetScale(static_cast<float>(100 / Data().bin.ReturnToId(id)->bin_real_width));
  trashParent->SetActive(true);
  lineMove_.Kill();
  lineGoal_ = FillHeight();
  checker->node().SetLocalPosition({0, lineGoal_});
  refreshFrom_ = Engine::current().time() + kRefreshDelay;
}

float TrashCan::FillHeight() const {
  const Bins& bins = Data().bin;
  const float startShare = static_cast<float>(Data().common.bin_line_initial_position) * 0.0001f;
  const int level = EntryOrZero(Record().upgrade_Bin, bins.ReturnIndex(id));
  const float grown = static_cast<float>(bins.ReturnToId(id)->u_addend_value * level) * 0.0001f;
  return (Lerp(startShare, 1.0f, grown) - 1) * kDepth;
}

void TrashCan::UpdataTrashCan() {
  const float height = FillHeight();
  if (height == std::exchange(lineGoal_, height)) return;
  lineMove_.Kill();
  lineMove_ = tween::MoveLocalY(checker->node(), height, kLineMoveSeconds);
}

void TrashCan::AddNewTrash(TrashObject& item) {
  trashs.push_back(&item);
  totalWeight += item.myWeight;
  ScreenSetter();
  const double weight = EffectiveWeight();
  if (weight < Record().maximizeWeight || Hub().objectDrop->IntroRunning()) return;
  Record().maximizeWeight = weight;
  Hub().bottomMenuManager->WeightCheck();
}

void TrashCan::RemoveTrash(TrashObject& item) {
  if (std::erase(trashs, &item) == 0) return;
  // Summed afresh: subtracting a heavy item would leave its rounding error among the light ones.
  totalWeight = 0;
  for (const TrashObject* left : trashs) totalWeight += left->myWeight;
  ScreenSetter();
}

void TrashCan::ReturnAllMyTrash() {
  totalWeight = 0;
  for (TrashObject* item : std::exchange(trashs, {})) Hub().objectDrop->ReturnTrash(*item);
  ScreenSetter();
}

double TrashCan::EffectiveWeight() const {
  return Hub().ReturnWeight(totalWeight);
}

double TrashCan::CarriedWeight() const {
  return std::min(EffectiveWeight(), Record().ReturnMaximumSellingWeight());
}

double TrashCan::ReturnTotalSellingPrice() const {
  return PriceOf(EffectiveWeight());
}

double TrashCan::ReturnTotalSellingPriceMaximum() const {
  return PriceOf(CarriedWeight());
}

void TrashCan::ScreenSetter() const {
  // A bin that is being put away drops its items one by one, which must not look like a load to sell.
  if (!activeInHierarchy()) return;
  Hub().SetWeightText(EffectiveWeight());
  Hub().SetPriceText(ReturnTotalSellingPrice());
}

}  // namespace gorvik
