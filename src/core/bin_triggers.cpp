/*
 * Reacts to trash that crosses the trigger areas around the bin. TrashTrigger hooks the node's
 * Collider and passes on only trash, and its subclasses keep the bin's load, time the fill line,
 * play the landing sound or send back what fell out.
 */
#include "core/bin_triggers.h"

#include <utility>

#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "core/trash_object.h"
#include "core/trash_object_selling_manager.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "events/challenge_mode_manager.h"
#include "progression/skill_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr float kSecondsOnLine = 1.5f;

}  // namespace

void TrashTrigger::OnCreate() {
  auto& area = node().Get<Collider>();
  area.isTrigger = true;
  // Other colliders cross the area too. Of gives null for those that are not trash, and they are
  // ignored.
  area.onEnter = [this](Collider& other) {
    if (TrashObject* item = TrashObject::Of(other)) OnTrashEnter(*item);
  };
  area.onExit = [this](Collider& other) {
    if (TrashObject* item = TrashObject::Of(other)) OnTrashExit(*item);
  };
}

void TrashChecker::OnTrashEnter(TrashObject& item) {
  node().FindInParents<TrashCan>()->AddNewTrash(item);
}

void TrashChecker::OnTrashExit(TrashObject& item) {
  node().FindInParents<TrashCan>()->RemoveTrash(item);
}

void MaxtimumLine::OnTutorial(std::function<void()> method) {
  StartSequence(Watch(std::move(method)));
}

// Looks once a frame. The count need only stay above zero, so pieces may take turns on the line,
// but one look that finds it empty starts the 1.5 seconds afresh.
Sequence MaxtimumLine::Watch(std::function<void()> method) const {
  float timer = kSecondsOnLine;
  while (timer > 0) {
    co_await NextFrame();
    timer = itemsInside_ == 0 ? kSecondsOnLine : timer - kFrameTime;
  }
  method();
}

void DropSound::OnTrashEnter(TrashObject& /*item*/) {
  Hub().PopSound(clip::kTrashLanding);
}

void OutObjectReturner::OnTrashEnter(TrashObject& item) {
  GameManager& hub = Hub();
  hub.skillManager->ChargeGaugeDamage();
  hub.objectDrop->ReturnTrash(item);
  // An accepted item gets here only when the bin overflows.
  if (item.IsAccepted() && hub.onAutoMode && !hub.challengeMode->onMission)
    hub.sellingManager->SellingTrash(false);
}

}  // namespace gorvik
