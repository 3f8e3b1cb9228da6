/*
 * Takes merge balls from their pools, sets them up and reports when two of one level touch. A ball
 * from Take hangs without physics until Release, and a contact with a twin goes to the game
 * manager, which decides about the merge. The burst of a merge is pooled in the same way and
 * returns after a fixed time.
 */
#include "events/suika_ball.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "engine/numbers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "events/suika_game_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr float kScalePerWidth = 0.01f;
// Without it, balls dropped from one point would balance on each other in a tower.
constexpr float kDrift = 6;
constexpr double kBurstSeconds = 1;

}  // namespace

std::string SuikaBall::PoolKey(int level) {
  return "Suika_" + ToText(level);
}

std::string SuikaBall::PictureKey(int level) {
  return "planet_" + ToText(level);
}

SuikaBall& SuikaBall::Take(int level, Node& parent, Vec2 localPosition) {
  auto& ball = PoolManager::inst->GetPoolItem<SuikaBall>(PoolKey(level));
  // A pooled ball still carries the state of its last use, so the flag, physics, place and
  // rotation are all set anew.
  ball.fallSound = false;
  ball.rigid->SetSimulated(false);
  Node& node = ball.node();
  node.SetParent(parent);
  node.SetLocalPosition(localPosition);
  node.SetRotation(0);
  // Levels count from 1 but the table from 0. A width of 150 gives a scale of 1.5.
  node.SetScale(Data().common.Event2_object_width[level - 1] * kScalePerWidth);
  node.SetActive(true);
  return ball;
}

void SuikaBall::Release() const {
  rigid->SetSimulated(true);
  rigid->SetVelocity({Rng().Range(-kDrift, kDrift), 0});
}

void SuikaBall::ReturnToPool() const {
  PoolManager::inst->ReturnPoolObject(PoolKey(level), node());
}

float SuikaBall::Radius() const {
  return node().size().x * node().scale().x / 2;
}

void SuikaBall::OnContact(const Collider& other) {
  if (other.tag != kTag && other.tag != kContainerTag) return;
  // A ball sounds once, at its first touch of the container or another ball, and not at each later
  // bump.
  if (!fallSound) Hub().PopSound(clip::kBallLanding);
  fallSound = true;
  const auto* twin = other.node().Find<SuikaBall>();
  if (twin == nullptr || twin->level != level) return;
  // Local heights can be compared because balls in the container share one parent.
  const bool below = node().localPosition().y < twin->node().localPosition().y;
  Hub().suikaGameManager->Merge(below ? *this : *twin, below ? *twin : *this);
}

void SuikaEffect::Show(Node& parent, Vec2 position) {
  auto& effect = PoolManager::inst->GetPoolItem<SuikaEffect>(kPoolKey);
  Node& node = effect.node();
  node.SetParent(parent);
  node.SetPosition(position);
  node.SetActive(true);
  // Timed by the game, which keeps running if the page is closed meanwhile.
  Hub().suikaGameManager->After(kBurstSeconds,
                                [&node] { PoolManager::inst->ReturnPoolObject(kPoolKey, node); });
}

}  // namespace gorvik
