/*
 * Counts down the seconds until each kind of trash falls, and spawns an item when a countdown runs
 * out. dropTable and dropCount run in parallel, so whatever adds a kind has to add its countdown
 * at the same place. Taps shorten all the countdowns at once, and a fever shortens the intervals.
 * Spawn and ReturnTrash keep nowEnableTrashs in step with what is out of the pool. The trickle of
 * the title page uses neither the table nor useDrop.
 */
#include "core/object_drop_controller.h"

#include <iterator>
#include <utility>

#include "core/game_manager.h"
#include "core/money_effect.h"
#include "core/trash_can.h"
#include "core/trash_object.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "events/metal_collect_manager.h"
#include "progression/fever_manager.h"

namespace gorvik {
namespace {

constexpr int kSecondsGainedText = 310005;
constexpr float kTapTextRise = 120;
constexpr float kTutorialDiscount = 1;

constexpr int kIntroKinds[] = {1001, 1005, 1002, 1003};
constexpr double kIntroInterval = 0.85;

float FeverAcceleration() {
  return static_cast<float>(Data().common.fever_acceleration);
}

float Interval(int id) {
  return Data().trash.ReturnToID(id)->ReturnSpeed();
}

float PresentInterval(int id) {
  // A fever divides the interval: 3 seconds at an acceleration of 2 become 1.5.
  return Hub().feverManager->onNow ? Interval(id) / FeverAcceleration() : Interval(id);
}

void ShowSecondsGained(Vec2 point, float seconds) {
  auto& effect = PoolManager::inst->GetPoolItem<DiscountTimerEffect>(DiscountTimerEffect::kPoolKey);
  Node& parent = *Hub().coinEffectParent;
  effect.node().SetParent(parent);
  effect.SetActive(true);
  // The text has to be set before the position is worked out, because ClearOfTextsInTheAir
  // measures its letters.
  effect.SetEffect(seconds);
  std::vector<const Text*> inTheAir;
  for (const Node* sibling : parent.Children()) {
    const auto* other = sibling->Find<DiscountTimerEffect>();
    // Hidden effects that are still under this parent take up no room, and the new one must not be
    // made to avoid itself.
    if (sibling->activeSelf() && other && other != &effect) inTheAir.push_back(other->myText);
  }
  effect.node().SetPosition(ClearOfTextsInTheAir(point, *effect.myText, inTheAir, 1));
}

}  // namespace

void DiscountTimerEffect::SetEffect(float count) {
  myText->SetText(Tr(kSecondsGainedText, ToFixedText(count, 1)));
  myText->node().SetLocalPosition({});
  tween::MoveLocalY(myText->node(), kTapTextRise, kSeconds).SetEase(Ease::Linear).OnComplete([this] {
    PoolManager::inst->ReturnPoolObject(kPoolKey, node());
  });
}

void ObjectDropController::Update() {
  const std::vector<Touch>& touches = Input::current().touches();
  // A touch counts in the frame in which it begins, so holding a finger down gains nothing more.
  if (!touches.empty() && touches.front().began && (!touches.front().overInterface || tutorial1)) {
    DiscountDropCount(touches.front().position);
  }
  // Taps come before this check, so they shorten the countdowns even while nothing falls.
  if (!useDrop) return;
  for (int k = 0; k < Count(dropTable); ++k) {
    dropCount[k] -= kFrameTime;
    if (dropCount[k] > 0) continue;
    // The countdown starts afresh and drops what lay below zero. With 0.5 seconds left and a tap
    // worth 2, it stands at -1.5, and one item falls, not several.
    dropCount[k] = PresentInterval(dropTable[k]);
    TrashObject& item = Spawn(dropTable[k]);
    if (Hub().feverManager->onNow) item.StartFever();
  }
}

void ObjectDropController::DiscountDropCount(Vec2 tapPoint) {
  GameManager& hub = Hub();
  if (!useTouch || hub.onBatterySaveMode || hub.metalCollectManager->onPlay) return;

  const float discount =
      DataManager::clickSpawnDiscount + static_cast<float>(Data().techBonus.discountTouch) * 0.01f;
  for (float& seconds : dropCount) seconds -= onTutorial ? kTutorialDiscount : discount;
  ShowSecondsGained(tapPoint, discount);
}

void ObjectDropController::SetDropTable() {
  dropTable.clear();
  dropCount.clear();
  for (int id : Data().theme.ReturnToID(Record().nowUsedTheme)->using_trash) {
    if (!Record().ReturnHaveTrash(id)) continue;
    dropTable.push_back(id);
    // Filled together with dropTable, and just for the kinds that the player has, so index k means
    // the same kind in both lists.
    dropCount.push_back(Interval(id));
  }
}

void ObjectDropController::AddDropTable(int id) {
  dropTable.push_back(id);
  dropCount.push_back(0);
}

void ObjectDropController::ResetDropCooldown() {
  for (int k = 0; k < Count(dropTable); ++k) dropCount[k] = PresentInterval(dropTable[k]);
}

void ObjectDropController::SetNowTimerToFever() {
  // This shortens what is left, so 4 seconds at an acceleration of 2 become 2. It should run once
  // per fever, since a second call would divide again.
  for (float& seconds : dropCount) seconds /= FeverAcceleration();
}

void ObjectDropController::RandomDropSetting() {
  introStarted_ = true;
  StartSequence(IntroDrop());
}

Sequence ObjectDropController::IntroDrop() {
  // The flag is read again after each wait, so no item falls once it is set. Nothing clears it, so
  // the trickle cannot be started a second time.
  while (!stopper_) {
    Spawn(kIntroKinds[Rng().Range(0, static_cast<int>(std::size(kIntroKinds)))]);
    co_await Wait(kIntroInterval);
  }
}

void ObjectDropController::ChallengeRandomDrop() {
  // An empty table has no kind to pick from, and the index below would point at nothing.
  if (dropTable.empty()) return;
  std::vector<int> kinds(Data().techBonus.randomAddCount);
  // The kinds are all picked before the first one spawns. Spawn draws its place and angle from the
  // same Rng, so one joint loop would change the order of the draws.
  for (int& id : kinds) id = dropTable[Rng().Range(0, Count(dropTable))];
  for (int id : kinds) Spawn(id);
}

TrashObject& ObjectDropController::Spawn(int id) {
  auto& item = PoolManager::inst->GetPoolItem<TrashObject>(PoolManager::TrashKey(id));
  nowEnableTrashs.push_back(&item);
  Node& body = item.node();
  body.SetParent(*Hub().nowUsedTrashCan->trashParent);
  body.SetPosition(spawnPoint->position() + Vec2{Rng().Range(-spawnRange, spawnRange), 0});
  body.SetScale(1);
  body.SetRotation(static_cast<float>(Rng().Range(0, 360)));
  item.SetSprite();
  item.SetWeight();
  // Shown last, when the item already has its place, size, sprite and weight.
  body.SetActive(true);
  return item;
}

void ObjectDropController::ReturnTrash(TrashObject& item) {
  std::erase(nowEnableTrashs, &item);
  PoolManager::inst->ReturnPoolObject(PoolManager::TrashKey(item.id), item.node());
}

void ObjectDropController::ResetEnableTrashs() {
  // The list is emptied before the walk, because ReturnTrash erases from nowEnableTrashs and would
  // otherwise change the list being walked.
  for (TrashObject* item : std::exchange(nowEnableTrashs, {})) ReturnTrash(*item);
}

}  // namespace gorvik
