#pragma once

#include <memory>
#include <optional>

#include "engine/component.h"

namespace gorvik {

class Simulation;

enum class BodyType {
  // Follows its node by jumps.
  Static,
  // Follows its node with a speed, so it pushes and tosses what it meets.
  Kinematic,
  // Moves its node, and goes along when the node or a parent is moved from outside. So a container with
  // static
  // walls carries its children unharmed, and one with kinematic walls tosses what is not its child.
  Dynamic,
};

// Joins the colliders on and below its node into one body of the nearest space above. While it is switched
// off it is no part of the simulation, and it comes back at rest. Speeds are in the space's units per second.
class Rigidbody : public Component {
 public:
  explicit Rigidbody(BodyType type = BodyType::Dynamic) : type_(type) {}

  // These are read when the body joins the simulation, at the first physics step after it is switched on.
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  // In kilograms. 0 makes it follow from the area, at a kilogram per square metre.
  float mass = 0;
  // Never passes through other moving bodies however fast it is, at a price.
  bool bullet = false;

  BodyType type() const { return type_; }
  void SetType(BodyType type) { type_ = type; }
  // Off, the node is moved freely and its colliders touch nothing.
  void SetSimulated(bool simulated) { SetEnabled(simulated); }

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity) { nextVelocity_ = velocity; }
  // Degrees per second, anticlockwise.
  void SetAngularVelocity(float degrees) { nextSpin_ = degrees; }
  void AddImpulse(Vec2 impulse) { nextImpulse_ += impulse; }
  bool IsAwake() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Simulation;

  BodyType type_;
  // What has been asked for since the last physics step.
  std::optional<Vec2> nextVelocity_;
  std::optional<float> nextSpin_;
  Vec2 nextImpulse_;
  std::weak_ptr<Simulation> simulation_;
};

}  // namespace gorvik
