/*
 * Carries poses between nodes and Box2D bodies in both directions. Before a step, FollowNode takes
 * up what was moved from outside and ObeyRigidbody applies type, speeds and impulses; between
 * steps, ShowPoses writes blended poses back to the nodes of dynamic bodies. Both sides share
 * `shown`, the last pose seen or set, which is how a move from outside is told from the
 * simulation's own. Poses are in the space's units and degrees, while Box2D has metres and
 * radians.
 */
#include <box2d/box2d.h>

#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/physics/box2d_forms.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"

namespace gorvik {
namespace {

// Smaller differences, in metres and degrees, are rounding, as after a change of parent.
constexpr float kLeastShift = 1e-4f;
constexpr float kLeastTurn = 1e-2f;

// The short way round.
float Turn(float fromDegrees, float toDegrees) {
  // From 350 to 10 the difference is -340, which becomes a turn of 20.
  return std::remainder(toDegrees - fromDegrees, 360.0f);
}

b2BodyType Box2DType(BodyType type) {
  if (type == BodyType::Static) return b2_staticBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

class Waker : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    // True keeps the query going to the next fixture.
    return true;
  }
};

}  // namespace

const Simulation::Frame& Simulation::FrameOf(const Node& node) {
  if (frame_.parent != node.parent()) {
    const Affine toSpace = ToAncestor(node.parent(), space_.node());
    frame_ = {node.parent(), toSpace, toSpace.Inverse(), toSpace.Scale(), AngleOf(toSpace.xAxis)};
  }
  return frame_;
}

Simulation::Pose Simulation::PoseOf(const b2Body& physical) const {
  const b2Vec2 position = physical.GetPosition();
  return {Vec2{position.x, position.y} * unitsPerMetre_, physical.GetAngle() / kRadiansPerDegree};
}

void Simulation::Place(b2Body& physical, const Pose& pose) const {
  physical.SetTransform(ToBox2D(pose.position / unitsPerMetre_), pose.degrees * kRadiansPerDegree);
}

void Simulation::FollowNode(Body& body) {
  const Frame& frame = FrameOf(*body.node);
  const Pose local{body.node->localPosition(), body.node->rotation()};
  // An exact comparison of the node's own pose and its parent's map, so a move of any parent is
  // noticed too.
  if (local == body.shownLocally && SameMap(frame.toSpace, body.shownIn)) return;
  body.shownLocally = local;
  body.shownIn = frame.toSpace;

  const Pose pose{frame.toSpace.Apply(local.position), frame.degrees + local.degrees};
  const Vec2 shift = pose.position - body.shown.position;
  const float turn = Turn(body.shown.degrees, pose.degrees);
  // `shown` stays as it was, so small moves of a resting node add up until they count.
  if (shift.Length() < kLeastShift * unitsPerMetre_ && std::abs(turn) < kLeastTurn) return;
  // Adding the turn keeps the angle continuous: 350 goes on to 370, not back to 10.
  body.shown = {pose.position, body.shown.degrees + turn};

  b2Body& physical = *body.physical;
  if (physical.GetType() == b2_dynamicBody) {
    // The body is ahead of what its node shows by a part of a step, and stays so.
    const Pose ahead = PoseOf(physical);
    // If the node shows 3 while the body is at 3.2, and the node is moved to 10, the shift of 7
    // puts the body at 10.2. The start of the blend shifts alike, so the motion shows no jerk.
    Place(physical, {ahead.position + shift, ahead.degrees + turn});
    body.beforeStep = {body.beforeStep.position + shift, body.beforeStep.degrees + turn};
    physical.SetAwake(true);
  } else if (physical.GetType() == b2_staticBody) {
    // A kinematic body is not moved here; Steer gives it the speed to reach `shown`.
    JumpToNode(body);
  }
}

void Simulation::JumpToNode(Body& body) const {
  // Once for what it leaves and once for what it arrives at.
  WakeAround(body);
  Place(*body.physical, body.shown);
  WakeAround(body);
}

// Gives a kinematic body the speed that brings it to its node within this step.
void Simulation::Steer(Body& body) const {
  b2Body& physical = *body.physical;
  const Vec2 metresToGo = (body.shown.position - PoseOf(physical).position) / unitsPerMetre_;
  const float degreesToGo = body.shown.degrees - PoseOf(physical).degrees;
  // Box2D caps the movement in one step at this length, so a longer way is jumped, and with no
  // speed, so that nothing is tossed.
  const bool jumps = metresToGo.Length() > b2_maxTranslation;
  if (jumps) JumpToNode(body);
  const bool moves = !jumps && (metresToGo.Length() >= kLeastShift || std::abs(degreesToGo) >= kLeastTurn);
  // With a step of 0.02 seconds, 0.1 metres to go gives 5 metres per second.
  physical.SetLinearVelocity(ToBox2D(moves ? metresToGo / kFixedTime : Vec2{}));
  physical.SetAngularVelocity(moves ? degreesToGo * kRadiansPerDegree / kFixedTime : 0);
}

void Simulation::ObeyRigidbody(Body& body) const {
  Rigidbody& rigidbody = *body.rigidbody;
  b2Body& physical = *body.physical;
  if (physical.GetType() != Box2DType(rigidbody.type())) {
    // A dynamic body runs ahead of its node, so it is first put where the node is seen. Changing
    // the type makes Box2D work out the mass afresh, so ours is set after it.
    Place(physical, body.shown);
    physical.SetType(Box2DType(rigidbody.type()));
    SetMass(physical, rigidbody.mass);
  }
  // The type comes first, as a static body ignores speeds, and the impulse comes after the
  // velocity, which would otherwise overwrite it.
  if (const auto velocity = std::exchange(rigidbody.nextVelocity_, {})) {
    physical.SetLinearVelocity(ToBox2D(*velocity / unitsPerMetre_));
  }
  if (const auto spin = std::exchange(rigidbody.nextSpin_, {})) {
    physical.SetAngularVelocity(*spin * kRadiansPerDegree);
  }
  if (const Vec2 impulse = std::exchange(rigidbody.nextImpulse_, {}); impulse != Vec2{}) {
    physical.ApplyLinearImpulseToCenter(ToBox2D(impulse / unitsPerMetre_), true);
  }
  // Last, so steering replaces any velocity asked for.
  if (rigidbody.type() == BodyType::Kinematic) Steer(body);
}

// Box2D looks at no contact of a sleeping body, so it would miss a wall or trigger that moves or changes.
void Simulation::WakeAround(const Body& body) const {
  Waker waker;
  for (const b2Fixture* fixture = body.physical->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    world_->QueryAABB(&waker, fixture->GetAABB(0));
  }
}

void Simulation::ShowPoses(float progress) {
  thread_.Wait();
  frame_ = {};
  for (const auto& body : bodies_) {
    // A body without a rigidbody stays static, so the first test also guards the pointer.
    if (body->physical->GetType() != b2_dynamicBody || body->rigidbody->type() != BodyType::Dynamic) continue;
    // Outside moves are taken up first, or the pose written below would undo them.
    FollowNode(*body);
    const Pose after = PoseOf(*body->physical);
    // From 2 to 3 at a progress of 0.25 gives 2.25.
    const Pose pose{Lerp(body->beforeStep.position, after.position, progress),
                    Lerp(body->beforeStep.degrees, after.degrees, progress)};
    if (pose == body->shown) continue;
    const Frame& frame = FrameOf(*body->node);
    body->node->SetLocalPosition(frame.fromSpace.Apply(pose.position));
    body->node->SetRotation(pose.degrees - frame.degrees);
    body->shown = pose;
    // Read back from the node, so that FollowNode's exact comparison finds no difference next
    // time.
    body->shownLocally = {body->node->localPosition(), body->node->rotation()};
  }
}

}  // namespace gorvik
