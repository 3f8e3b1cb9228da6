#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"
#include "engine/place.h"

namespace gorvik {

class CanvasGroup;
class Component;
class Graphic;
class PointerTrigger;

// An object of the scene tree. It owns its children and components. Below the canvas a position is in canvas
// units from the bottom left of the screen; below the world it is in world units. Both have y up.
class Node final : public Object {
 public:
  ~Node() override;

  // Only needed for things that no field holds and that a test wants to find.
  std::string name;

  Node& AddChild(const Place& place = {});
  Node* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *children_.at(index); }
  // A copy, so that the caller may move the children about while it walks them.
  std::vector<Node*> Children() const;
  // Moves the node to the end of another parent's children, keeping its local values.
  void SetParent(Node& parent);
  void SetParentKeepingWorldPose(Node& parent);
  // Later siblings are drawn over earlier ones.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent_->childCount() - 1); }
  // Switches the node off now and frees it at the end of the frame.
  void Destroy();

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  // The definitions are in component.h.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments);
  template <class T>
  T* Find() const;
  template <class T>
  T& Get() const {
    return *Find<T>();
  }
  // Looks at this node, then at each ancestor.
  template <class T>
  T* FindInParents() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Where the pivot is, in the frame of the root.
  Vec2 position() const { return toWorld().origin; }
  void SetPosition(Vec2 position);
  // Where the pivot is, seen from the parent's pivot.
  Vec2 localPosition() const { return AnchorPoint() + place_.anchoredPosition; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  // Degrees, anticlockwise.
  float rotation() const { return rotation_; }
  void SetRotation(float degrees);
  Vec2 scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  const Affine& toWorld() const;

  const Place& place() const { return place_; }
  void SetPlace(const Place& place);
  Vec2 anchoredPosition() const { return place_.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 size() const;
  void SetSize(Vec2 size);
  // The rectangle, seen from the pivot.
  Rect rect() const;
  Rect WorldRect() const { return toWorld().Bounds(rect()); }

  // Cuts the drawing and the touches of everything below this node to its rectangle.
  bool masksChildren = false;
  // A frame shows all of this node and what it holds, or none of it while a piece is still being rasterised,
  // so that a popup never appears without its title or its labels.
  bool drawsWhole = false;
  // A node of the canvas in whose place this node of the world, and what it holds, is drawn: after that
  // node's own graphic and before its children, under its opacity. So a title or a label of the world can
  // stand in front of what the interface moves across the world, and still behind its controls. While that
  // node is hidden, it is drawn over the rest of the world.
  const Node* drawnWith = nullptr;

  // What drawing and hit tests ask of every node, kept at hand. Each is set by the component itself.
  Graphic* graphic = nullptr;
  PointerTrigger* trigger = nullptr;
  CanvasGroup* group = nullptr;

 private:
  friend class Engine;
  friend struct SequenceRun;

  Node() = default;

  void Attach(std::unique_ptr<Component> component, unsigned phases);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& changed);
  Vec2 AnchorPoint() const;
  void MarkMoved();
  void Resolve() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  // Grows each time the node goes inactive, which is how its sequences learn that they have ended.
  unsigned deactivations_ = 0;

  Place place_;
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  mutable bool moved_ = true;
  mutable Vec2 size_;
  mutable Affine toWorld_;
};

}  // namespace gorvik
