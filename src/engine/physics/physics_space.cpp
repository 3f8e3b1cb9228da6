/*
 * Forwards settings and engine callbacks to a shared Simulation: FixedUpdate takes a step,
 * LateUpdate shows poses and may start the next step early. Colliders point to the simulation
 * weakly, so they don't keep it alive.
 */
#include "engine/physics/physics_space.h"

#include "engine/engine.h"
#include "engine/physics/simulation.h"

namespace gorvik {

PhysicsSpace::PhysicsSpace(float unitsPerMetre, Vec2 gravity)
    : simulation_(std::make_shared<Simulation>(*this, unitsPerMetre, gravity)) {}

void PhysicsSpace::SetLayersCollide(int first, int second, bool collide) {
  simulation_->SetLayersCollide(first, second, collide);
}

void PhysicsSpace::SetContinuous(bool continuous) {
  simulation_->SetContinuous(continuous);
}

void PhysicsSpace::FixedUpdate() {
  simulation_->Step();
}

void PhysicsSpace::LateUpdate() {
  const Engine& engine = Engine::current();
  simulation_->ShowPoses(engine.FixedStepProgress());
  // So the step is taken while this frame is drawn.
  if (engine.StepsNextFrame()) simulation_->StepAhead(engine.drawsFrames);
}

int CountBodies(const Node& root) {
  // An inactive node leaves its whole subtree out of the count.
  if (!root.activeInHierarchy()) return 0;
  const auto* space = root.Find<PhysicsSpace>();
  int count = space ? space->simulation_->bodyCount() : 0;
  // Spaces nested below this one are added too.
  for (int i = 0; i < root.childCount(); ++i) count += CountBodies(root.child(i));
  return count;
}

}  // namespace gorvik
