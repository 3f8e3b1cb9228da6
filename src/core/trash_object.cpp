/*
 * Carries one item of trash from its setup through its landing to its flattening. SetSprite and
 * SetWeight prepare it from the table row that `id` names, so `id` must be set before them. Its
 * first contact with other trash or the bin counts as the landing, and each Hit then squashes it
 * further until its hp is used up.
 */
#include "core/trash_object.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/trash_can.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/drawing/image.h"
#include "engine/physics/collider.h"
#include "progression/fever_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr Color kFresh{1, 1, 1, 1};
constexpr Color kIgnored{1, 1, 1, 0.3f};
constexpr Color kFlattened{0.5f, 0.5f, 0.5f, 1};

}  // namespace

TrashObject* TrashObject::Of(const Collider& collider) {
  return collider.tag == kTag ? collider.node().FindInParents<TrashObject>() : nullptr;
}

const Trashs::Trash& TrashObject::Row() const {
  return *Data().trash.ReturnToID(id);
}

bool TrashObject::IsAccepted() const {
  return myCol->layer() == kAcceptedLayer;
}

void TrashObject::SetSprite() {
  // Judged by the bin in the record, which during a change may already be the one to come.
  const bool ignored = Contains(Data().bin.ReturnToId(Record().nowUsedBin)->ignore_trash_arr, id);
  myCol->node().SetScale(static_cast<float>(Row().trash_real_width) * kScalePerWidth);
  myCol->SetLayer(ignored ? kIgnoredLayer : kAcceptedLayer);
  // OnContact drops this callback at the landing, so a reused item needs it set again.
  myCol->onEnter = [this](Collider& other) { OnContact(other); };
  mySprite->color = ignored ? kIgnored : kFresh;
  feverGlow->SetActive(false);
  isCompress = sfxCheck = isCooldown = false;
}

void TrashObject::SetWeight() {
  maxHP = hp = Row().trash_hp;
  myWeight = Row().ReturnWeight();
}

void TrashObject::StartFever() {
  feverGlow->SetActive(true);
  isCooldown = true;
  StartSequence(PerformAfterCooldown());
}

Sequence TrashObject::PerformAfterCooldown() {
  co_await Wait(cooldownDuration);
  isCooldown = false;
}

void TrashObject::Hit(float damage) {
  if (!IsAccepted()) return;
  hp -= damage;
  PressThisObject();
}

void TrashObject::PressThisObject() {
  if (isCompress) return;
  const Trashs::Trash& row = Row();
  const float limit = static_cast<float>(row.compression_limit) * 0.0001f;
  // The limit is in ten-thousandths: at 3000, an item with half its hp left is drawn at 0.65 of
  // its size. The clamp stops a hit beyond zero hp from squashing it below 0.3.
  const float size = Lerp(limit, 1.0f, std::clamp(hp / maxHP, 0.0f, 1.0f));
  node().SetScale(row.compression_direction == 0 ? Vec2{1, size} : Vec2{size, 1});
  if (hp > 0) return;
  isCompress = true;
  mySprite->color = kFlattened;
}

void TrashObject::OnContact(const Collider& other) {
  if (isCooldown || (other.tag != kTag && other.tag != TrashCan::kTag)) return;
  sfxCheck = true;
  // Only the first landing counts, and a pile that does not listen to its own jostling is much cheaper.
  myCol->onEnter = nullptr;
  Hub().PopSound(clip::kTrashLanding);
  feverGlow->SetActive(false);
  if (Hub().feverManager->onNow) Hub().feverManager->CallEffect(node());
}

}  // namespace gorvik
