#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/step_thread.h"

class b2Body;
class b2Fixture;
class b2World;

namespace gorvik {

class Rigidbody;

// The inside of a PhysicsSpace: keeps a Box2D world and the nodes below the space in step. Only the physics
// components use it.
//
// Box2D may take a step on a thread of its own, while the frame before it is drawn. Until that step is done
// only the thread touches the world, the bodies and the contacts, so every method that does waits for it.
class Simulation : public std::enable_shared_from_this<Simulation> {
 public:
  Simulation(const PhysicsSpace& space, float unitsPerMetre, Vec2 gravity);
  ~Simulation();

  // That of the nearest space at or above a node, or none.
  static std::shared_ptr<Simulation> Around(const Node& node);

  // The collider joins at the next step, by when whoever switched it on has finished setting it up.
  void Invite(Collider& collider) { invited_.emplace_back(&collider); }
  void Remove(Collider& collider);
  void Remove(Rigidbody& rigidbody);
  void SetLayersCollide(int first, int second, bool collide);
  void SetContinuous(bool continuous);

  // Takes a step, or delivers the one taken ahead.
  void Step();
  // Begins the next step with the nodes as they are now: on the thread, or else at once.
  void StepAhead(bool onThread);
  // Puts the nodes `progress` of the way from the pose before the last step to the one after it.
  void ShowPoses(float progress);

  int bodyCount() const { return static_cast<int>(bodies_.size()); }
  Vec2 VelocityOf(const Rigidbody& rigidbody);
  bool IsAwake(const Rigidbody& rigidbody);

 private:
  class ContactRecorder;
  struct Body;

  // In the space's frame and units.
  struct Pose {
    Vec2 position;
    float degrees = 0;

    bool operator==(const Pose&) const = default;
  };

  // Where a node's parent is in the space.
  struct Frame {
    const Node* parent = nullptr;
    Affine toSpace;
    Affine fromSpace;
    Vec2 scale;
    float degrees = 0;
  };

  struct Shape : std::enable_shared_from_this<Shape> {
    Collider* collider = nullptr;
    // None once the collider has left.
    Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    // What the fixture was last fitted to.
    Affine toBodyNode;
    Vec2 frameScale;
    // Whether the collider has listeners, as the thread may not look.
    bool listens = false;
    // The shapes whose enter this one has heard of and whose exit is still owed, and the reverse.
    std::vector<Shape*> heard;
    std::vector<Shape*> heardBy;
  };

  struct Body {
    Node* node = nullptr;
    // None for the static body of a lone collider.
    Rigidbody* rigidbody = nullptr;
    b2Body* physical = nullptr;
    std::vector<std::shared_ptr<Shape>> shapes;
    Pose beforeStep;
    // How the node was when the simulation last saw or set it. Any difference was made from outside.
    Pose shown;
    Pose shownLocally;
    Affine shownIn;
  };

  struct Contact {
    std::shared_ptr<Shape> first;
    std::shared_ptr<Shape> second;
    bool began = false;
  };

  // Brings the world up to the nodes and the components before a step.
  void Prepare();
  void Admit(Collider& collider);
  Body& AddBody(Node& node, Rigidbody* rigidbody);
  Body* FindBody(const Rigidbody& rigidbody) const;
  void Detach(Shape& shape);
  void DropIfBare(Body& body);

  void DeliverContacts();
  static void ReportEnter(Shape& listener, Shape& other);
  void ReportExit(Shape& listener, Shape& other) const;
  void ReportAllExits(Shape& shape) const;

  // Remembers its last answer until `frame_` is cleared, since most bodies are siblings.
  const Frame& FrameOf(const Node& node);
  Pose PoseOf(const b2Body& physical) const;
  void Place(b2Body& physical, const Pose& pose) const;
  void FollowNode(Body& body);
  void JumpToNode(Body& body) const;
  void Steer(Body& body) const;
  void ObeyRigidbody(Body& body) const;
  void FitShape(Shape& shape);
  void ApplyLayer(Shape& shape) const;
  void WakeAround(const Body& body) const;

  const PhysicsSpace& space_;
  float unitsPerMetre_;
  std::array<std::uint16_t, PhysicsSpace::kLayerCount> layerMasks_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::unique_ptr<b2World> world_;
  std::vector<std::unique_ptr<Body>> bodies_;
  std::vector<Ref<Collider>> invited_;
  std::vector<Contact> contacts_;
  Frame frame_;
  // A step has been taken ahead and its contacts are not yet delivered.
  bool ahead_ = false;
  // Last, so that it is the first to go.
  StepThread thread_;
};

}  // namespace gorvik
