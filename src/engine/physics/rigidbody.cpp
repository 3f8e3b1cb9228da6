/*
 * Ties a rigidbody's life to the simulation around its node. Enabling only invites the colliders
 * at and below the node; the body itself is made when the first of them is admitted at the next
 * step.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"

namespace gorvik {
namespace {

void InviteColliders(const Node& node, Simulation& simulation) {
  for (const auto& component : node.components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) simulation.Invite(*collider);
  }
  for (int i = 0; i < node.childCount(); ++i) InviteColliders(node.child(i), simulation);
}

}  // namespace

Vec2 Rigidbody::velocity() const {
  const auto simulation = simulation_.lock();
  // A velocity still waiting for the next step wins over Box2D's, so reading after setting agrees.
  return nextVelocity_.value_or(simulation ? simulation->VelocityOf(*this) : Vec2{});
}

bool Rigidbody::IsAwake() const {
  const auto simulation = simulation_.lock();
  return simulation && simulation->IsAwake(*this);
}

void Rigidbody::OnEnable() {
  if (const auto simulation = Simulation::Around(node())) InviteColliders(node(), *simulation);
}

void Rigidbody::OnDisable() {
  // Requests left unserved must not act when the body comes back.
  nextVelocity_.reset();
  nextSpin_.reset();
  nextImpulse_ = {};
  if (const auto simulation = simulation_.lock()) simulation->Remove(*this);
}

}  // namespace gorvik
