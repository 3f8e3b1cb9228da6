/*
 * Runs the Box2D world in step with the nodes and passes its contacts on to the colliders'
 * listeners. Prepare admits invited colliders and brings bodies and shapes up to date, the world
 * then steps, either at once or on the thread, and DeliverContacts calls the listeners afterwards
 * on the caller's thread. Bodies exist only while they have shapes. The lists of who has heard
 * whom ensure that an exit is reported only for an enter that was noted, even when a collider
 * leaves between steps.
 */
#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace gorvik {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool Listens(const Collider& collider) {
  return collider.onEnter || collider.onExit;
}

// Climbs to the root and asks only that, so switching off a branch does not count as the scene
// ending.
bool IsSceneRunning(const Node& node) {
  return node.parent() ? IsSceneRunning(*node.parent()) : node.activeInHierarchy();
}

}  // namespace

// Box2D's world is locked while it reports contacts, so they are only noted here.
class Simulation::ContactRecorder : public b2ContactListener {
 public:
  explicit ContactRecorder(std::vector<Contact>& contacts) : contacts_(contacts) {}

  void BeginContact(b2Contact* contact) override { Note(*contact, true); }
  void EndContact(b2Contact* contact) override { Note(*contact, false); }

 private:
  void Note(b2Contact& contact, bool began) {
    auto* first = reinterpret_cast<Shape*>(contact.GetFixtureA()->GetUserData().pointer);
    auto* second = reinterpret_cast<Shape*>(contact.GetFixtureB()->GetUserData().pointer);
    if (first->listens || second->listens) {
      // The shared pointers keep both shapes alive until delivery, even if a collider is removed
      // before then.
      contacts_.push_back({first->shared_from_this(), second->shared_from_this(), began});
    }
  }

  std::vector<Contact>& contacts_;
};

Simulation::Simulation(const PhysicsSpace& space, float unitsPerMetre, Vec2 gravity)
    : space_(space),
      unitsPerMetre_(unitsPerMetre),
      world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))) {
  // All 16 bits set: each layer meets each other one.
  layerMasks_.fill(UINT16_MAX);
  recorder_ = std::make_unique<ContactRecorder>(contacts_);
  world_->SetContactListener(recorder_.get());
}

Simulation::~Simulation() = default;

std::shared_ptr<Simulation> Simulation::Around(const Node& node) {
  const auto* space = node.FindInParents<PhysicsSpace>();
  return space ? space->simulation_ : nullptr;
}

void Simulation::SetLayersCollide(int first, int second, bool collide) {
  // Box2D lets two fixtures meet only if each one's mask accepts the other's category, so both
  // masks are kept alike. Parting layers 2 and 5 clears bit 5 in mask 2 and bit 2 in mask 5. The
  // masks are read in Prepare and not by the thread, so there is no wait.
  for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
    std::uint16_t& mask = layerMasks_.at(layer);
    mask = collide ? mask | 1U << other : mask & ~(1U << other);
  }
}

void Simulation::SetContinuous(bool continuous) {
  thread_.Wait();
  world_->SetContinuousPhysics(continuous);
}

void Simulation::Step() {
  // Clearing the flag here lets the next StepAhead begin another step.
  if (std::exchange(ahead_, false)) {
    thread_.Wait();
  } else {
    Prepare();
    world_->Step(kFixedTime, kVelocityIterations, kPositionIterations);
  }
  DeliverContacts();
}

void Simulation::StepAhead(bool onThread) {
  if (ahead_) return;
  // The thread is idle here, since `ahead_` is cleared only by Step, which then waits. Everything
  // read from nodes and components must be read now, before the thread starts.
  Prepare();
  ahead_ = true;
  if (onThread) {
    thread_.Start([this] { world_->Step(kFixedTime, kVelocityIterations, kPositionIterations); });
  } else {
    world_->Step(kFixedTime, kVelocityIterations, kPositionIterations);
  }
}

void Simulation::Prepare() {
  frame_ = {};
  for (const Ref<Collider>& collider : std::exchange(invited_, {})) {
    if (collider) Admit(*collider);
  }
  // The order matters. A new body is put at its node while still static, FitShape makes the
  // fixture that ApplyLayer needs, and ObeyRigidbody then sets type and speed. The pose is noted
  // last, so that blending starts after any jump made here.
  for (const auto& body : bodies_) {
    FollowNode(*body);
    for (const auto& shape : body->shapes) {
      shape->listens = Listens(*shape->collider);
      FitShape(*shape);
      ApplyLayer(*shape);
    }
    if (body->rigidbody) ObeyRigidbody(*body);
    body->beforeStep = PoseOf(*body->physical);
  }
}

void Simulation::Admit(Collider& collider) {
  // A collider may be invited more than once, or be switched off again before the step. One that
  // already has a simulation is left alone.
  if (!collider.enabled() || !collider.activeInHierarchy() || !collider.simulation_.expired()) return;
  auto* rigidbody = collider.node().FindInParents<Rigidbody>();
  // It stays out until the rigidbody is enabled, which invites it again.
  if (rigidbody && !rigidbody->enabled()) return;
  const bool hasBody = rigidbody && !rigidbody->simulation_.expired();
  Body* body =
      hasBody ? FindBody(*rigidbody) : &AddBody(rigidbody ? rigidbody->node() : collider.node(), rigidbody);
  // There is none when the rigidbody's body belongs to another simulation.
  if (!body) return;
  const auto& shape = body->shapes.emplace_back(std::make_shared<Shape>());
  shape->collider = &collider;
  shape->body = body;
  collider.simulation_ = weak_from_this();
}

Simulation::Body& Simulation::AddBody(Node& node, Rigidbody* rigidbody) {
  b2BodyDef definition;
  if (rigidbody) {
    definition.gravityScale = rigidbody->gravityScale;
    definition.linearDamping = rigidbody->linearDamping;
    definition.angularDamping = rigidbody->angularDamping;
    definition.bullet = rigidbody->bullet;
    rigidbody->simulation_ = weak_from_this();
  }
  // It begins static and at the origin. The rest of the step brings it to its node and gives it its type.
  Body& body = *bodies_.emplace_back(std::make_unique<Body>());
  body.node = &node;
  body.rigidbody = rigidbody;
  body.physical = world_->CreateBody(&definition);
  return body;
}

Simulation::Body* Simulation::FindBody(const Rigidbody& rigidbody) const {
  const auto found = std::ranges::find(bodies_, &rigidbody, [](const auto& body) { return body->rigidbody; });
  return found == bodies_.end() ? nullptr : found->get();
}

void Simulation::Remove(Collider& collider) {
  thread_.Wait();
  for (const auto& body : bodies_) {
    const auto found =
        std::ranges::find(body->shapes, &collider, [](const auto& shape) { return shape->collider; });
    if (found == body->shapes.end()) continue;
    // Holds the shape past Detach, which drops the body's own pointer to it. Exits are reported
    // last, when the world and lists are already in order, because a listener may remove more
    // colliders.
    const std::shared_ptr<Shape> shape = *found;
    Detach(*shape);
    DropIfBare(*body);
    return ReportAllExits(*shape);
  }
}

void Simulation::Remove(Rigidbody& rigidbody) {
  thread_.Wait();
  Body& body = *FindBody(rigidbody);
  // A copy, since Detach erases from the body's own list.
  const auto shapes = body.shapes;
  for (const auto& shape : shapes) Detach(*shape);
  DropIfBare(body);
  for (const auto& shape : shapes) ReportAllExits(*shape);
}

void Simulation::Detach(Shape& shape) {
  // The null body tells ReportEnter that this shape has left. Destroying the fixture makes Box2D
  // report the end of its contacts, which are noted as usual, but the exits have been reported by
  // then and are not repeated.
  Body& body = *std::exchange(shape.body, nullptr);
  body.physical->DestroyFixture(shape.fixture);
  shape.collider->simulation_.reset();
  std::erase(body.shapes, shape.shared_from_this());
}

void Simulation::DropIfBare(Body& body) {
  if (!body.shapes.empty()) return;
  if (body.rigidbody) body.rigidbody->simulation_.reset();
  world_->DestroyBody(body.physical);
  // This frees `body`, so it must come last.
  bodies_.erase(std::ranges::find(bodies_, &body, &std::unique_ptr<Body>::get));
}

void Simulation::DeliverContacts() {
  // The list is taken out first, because a listener that removes a collider adds new contacts to
  // `contacts_` during the loop. Those wait for the next delivery.
  for (const auto& [first, second, began] : std::exchange(contacts_, {})) {
    if (began) {
      ReportEnter(*first, *second);
      ReportEnter(*second, *first);
    } else {
      ReportExit(*first, *second);
      ReportExit(*second, *first);
    }
  }
}

// Each listener is copied before it is called, so that it may replace itself.
void Simulation::ReportEnter(Shape& listener, Shape& other) {
  // An earlier listener in the same batch may have removed either one.
  if (!listener.body || !other.body || !Listens(*listener.collider)) return;
  listener.heard.push_back(&other);
  other.heardBy.push_back(&listener);
  if (const Collider::Listener onEnter = listener.collider->onEnter) onEnter(*other.collider);
}

void Simulation::ReportExit(Shape& listener, Shape& other) const {
  // Nothing erased means that no enter was noted, or its exit has already been reported.
  if (std::erase(other.heardBy, &listener) == 0) return;
  std::erase(listener.heard, &other);
  const Collider::Listener onExit = listener.collider->onExit;
  if (onExit && IsSceneRunning(space_.node())) onExit(*other.collider);
}

// The loops end because ReportExit takes the pair out of both lists. `heard` and `heardBy` must
// therefore mirror each other exactly.
void Simulation::ReportAllExits(Shape& shape) const {
  while (!shape.heardBy.empty()) ReportExit(*shape.heardBy.back(), shape);
  while (!shape.heard.empty()) ReportExit(shape, *shape.heard.back());
}

Vec2 Simulation::VelocityOf(const Rigidbody& rigidbody) {
  thread_.Wait();
  const b2Vec2 velocity = FindBody(rigidbody)->physical->GetLinearVelocity();
  return Vec2{velocity.x, velocity.y} * unitsPerMetre_;
}

bool Simulation::IsAwake(const Rigidbody& rigidbody) {
  thread_.Wait();
  return FindBody(rigidbody)->physical->IsAwake();
}

}  // namespace gorvik
