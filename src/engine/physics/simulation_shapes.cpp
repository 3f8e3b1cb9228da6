/*
 * Makes each collider's fixture and keeps its geometry and layer up to date during Prepare.
 * Corners are taken from the collider's node through the body's node into metres in the body's own
 * turned frame, and the fixture is changed in place where possible. Sleeping neighbours are woken
 * whenever something changes.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "engine/physics/box2d_forms.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"

namespace gorvik {
namespace {

constexpr float kLeastRadius = 2 * b2_linearSlop;

// Changes a fixture's shape where it is. A new fixture would end and begin all its contacts.
void Reshape(b2Shape& shape, std::vector<Vec2> corners, float radius, const Affine& toMetres) {
  for (Vec2& corner : corners) corner = toMetres.Apply(corner);
  if (shape.GetType() == b2Shape::e_polygon)
    return SetSafePolygon(static_cast<b2PolygonShape&>(shape), corners);
  static_cast<b2CircleShape&>(shape).m_p = ToBox2D(corners.front());
  // A Box2D circle cannot be an ellipse, so the larger scale wins: radius 0.5 at scales 2 and 3
  // becomes 1.5.
  shape.m_radius = std::max({radius * toMetres.Scale().x, radius * toMetres.Scale().y, kLeastRadius});
}

b2Fixture* AddUnitFixture(b2Body& body, b2Shape::Type type, const Collider& collider, const void* owner) {
  b2CircleShape circle;
  circle.m_radius = 1;
  b2PolygonShape square;
  square.SetAsBox(1, 1);
  b2FixtureDef definition;
  definition.shape = type == b2Shape::e_circle ? static_cast<b2Shape*>(&circle) : &square;
  definition.density = 1;
  definition.friction = collider.friction;
  definition.restitution = collider.bounce;
  definition.isSensor = collider.isTrigger;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(owner);
  // Box2D copies the shape, so the local ones may go. Their size is a placeholder until Reshape.
  return body.CreateFixture(&definition);
}

}  // namespace

void Simulation::FitShape(Shape& shape) {
  Collider& collider = *shape.collider;
  const Body& body = *shape.body;
  const Frame& frame = FrameOf(*body.node);
  const Vec2 scale = body.node->scale();
  const Affine toBodyNode = Affine{{scale.x, 0}, {0, scale.y}} * ToAncestor(&collider.node(), *body.node);
  const bool reshaped = std::exchange(collider.reshaped_, false);
  // Rebuilding wakes neighbours, so it is done only on a change.
  if (shape.fixture && !reshaped && SameMap(toBodyNode, shape.toBodyNode) && frame.scale == shape.frameScale)
    return;
  shape.toBodyNode = toBodyNode;
  shape.frameScale = frame.scale;

  b2Body& physical = *body.physical;
  const b2Shape::Type type = collider.corners_.size() == 1 ? b2Shape::e_circle : b2Shape::e_polygon;
  WakeAround(body);
  if (!shape.fixture || shape.fixture->GetType() != type) {
    // A fixture cannot change between circle and polygon, so its contacts end here.
    if (shape.fixture) physical.DestroyFixture(shape.fixture);
    shape.fixture = AddUnitFixture(physical, type, collider, &shape);
  }

  // A Box2D body has a position and an angle and no scale, so every scale goes into its shapes.
  const Affine unturn = Affine::From({}, -frame.degrees - body.node->rotation(), Vec2{1, 1} / unitsPerMetre_);
  // Read the product below from right to left: the corner is scaled, turned with the node,
  // stretched by the parents and turned back. With the node at 90 degrees under a parent scaled 2
  // by 1, corner (0, 1) goes to (-1, 0), then (-2, 0), then back to (0, 2).
  const Affine stretch{frame.toSpace.xAxis, frame.toSpace.yAxis};
  const Affine turn = Affine::From({}, body.node->rotation(), {1, 1});
  Reshape(*shape.fixture->GetShape(), collider.corners_, collider.radius_,
          unturn * stretch * turn * toBodyNode);

  // Setting the transform is what makes Box2D measure the shape's bounds again.
  physical.SetTransform(physical.GetPosition(), physical.GetAngle());
  if (body.rigidbody) SetMass(physical, body.rigidbody->mass);
  WakeAround(body);
}

void Simulation::ApplyLayer(Shape& shape) const {
  b2Filter filter;
  // Layer 3 has category bit 8. `at` throws for a layer outside 0 to 15.
  filter.maskBits = layerMasks_.at(shape.collider->layer());
  filter.categoryBits = 1U << shape.collider->layer();
  const b2Filter& present = shape.fixture->GetFilterData();
  if (present.categoryBits == filter.categoryBits && present.maskBits == filter.maskBits) return;
  shape.fixture->SetFilterData(filter);
  WakeAround(*shape.body);
}

}  // namespace gorvik
