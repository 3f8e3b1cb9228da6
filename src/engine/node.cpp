/*
 * Keeps the scene tree's ownership, activity flags and world transforms consistent. Changes to
 * place, rotation, scale or parent only mark the subtree as moved; toWorld() and size() resolve a
 * marked node on demand, parents first. Activity is not deferred: a change is pushed down at once,
 * and the components whose node flipped are then synchronised. Reparenting has to do both.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/engine.h"

namespace gorvik {

Node::~Node() = default;

Node& Node::AddChild(const Place& place) {
  Node& child = *children_.emplace_back(new Node);
  child.parent_ = this;
  child.place_ = place;
  // A new node has no components or children yet, so copying the flag is enough and nobody needs
  // to be told.
  child.activeInHierarchy_ = activeInHierarchy_;
  return child;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

// Needs a parent. parent_ is left pointing at the old one, so the caller must insert the result
// and update parent_ itself; dropping the result would destroy the node.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*entry);
  siblings.erase(entry);
  return self;
}

void Node::SetParent(Node& parent) {
  if (&parent == parent_) return;
  parent.children_.push_back(Detach());
  parent_ = &parent;
  MarkMoved();
  RefreshActivity();
}

void Node::SetParentKeepingWorldPose(Node& parent) {
  if (&parent == parent_) return;
  // Taken while the old parent still defines toWorld().
  const Affine local = parent.toWorld().Inverse() * toWorld();
  const Vec2 lengths = local.Scale();
  const Vec2 mirror{scale_.x < 0 ? -1.0f : 1.0f, scale_.y < 0 ? -1.0f : 1.0f};
  parent.children_.push_back(Detach());
  parent_ = &parent;
  // Marked here because the setters below return early on equal values, though the new parent
  // moves the node all the same.
  MarkMoved();
  SetLocalPosition(local.origin);
  SetRotation(AngleOf(local.xAxis * mirror.x));
  SetScale(lengths * mirror);
  RefreshActivity();
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  // The index counts the siblings without this node: of three children two remain, so 2 puts it
  // last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Node::Destroy() {
  Engine& engine = Engine::current();
  engine.tweens.KillAll(*this);
  SetParent(*engine.graveyard_);
}

void Node::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActivity();
}

// The whole subtree gets its flags before any component hears of it, since a callback may rearrange the tree.
void Node::RefreshActivity() {
  std::vector<Component*> changed;
  CollectActivityChanges(changed);
  for (Component* component : changed) component->SyncWithNode();
}

void Node::CollectActivityChanges(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  // Descendants depend on this flag and their own activeSelf_ alone, so an unchanged flag ends the
  // walk.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  if (!active) ++deactivations_;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->CollectActivityChanges(changed);
}

void Node::Attach(std::unique_ptr<Component> component, unsigned phases) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.phases_ = phases;
  added.OnCreate();
  added.SyncWithNode();
}

Vec2 Node::AnchorPoint() const {
  if (parent_ == nullptr) return {};
  return parent_->rect().At(place_.anchorMin + (place_.anchorMax - place_.anchorMin) * place_.pivot);
}

void Node::SetPosition(Vec2 position) {
  SetLocalPosition(parent_ != nullptr ? parent_->toWorld().Inverse().Apply(position) : position);
}

void Node::SetRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  MarkMoved();
}

void Node::SetScale(Vec2 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  MarkMoved();
}

void Node::SetPlace(const Place& place) {
  place_ = place;
  MarkMoved();
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (position == place_.anchoredPosition) return;
  place_.anchoredPosition = position;
  MarkMoved();
}

void Node::SetSize(Vec2 size) {
  const Vec2 parentSize = parent_ != nullptr ? parent_->size() : Vec2{};
  // The inverse of Resolve: under a parent 100 wide with anchors 0 and 1, a width of 80 is stored
  // as -20.
  const Vec2 sizeDelta = size - parentSize * (place_.anchorMax - place_.anchorMin);
  if (sizeDelta == place_.sizeDelta) return;
  place_.sizeDelta = sizeDelta;
  MarkMoved();
}

const Affine& Node::toWorld() const {
  if (moved_) Resolve();
  return toWorld_;
}

Vec2 Node::size() const {
  if (moved_) Resolve();
  return size_;
}

Rect Node::rect() const {
  const Vec2 min = -(size() * place_.pivot);
  // size() has just resolved the node, so size_ is current.
  return {min, min + size_};
}

// A node is resolved only after its parent, so below a marked node everything is marked already.
void Node::MarkMoved() {
  if (moved_) return;
  moved_ = true;
  for (const auto& child : children_) child->MarkMoved();
}

void Node::Resolve() const {
  // localPosition() reads the parent's rect, which resolves the parent first; MarkMoved relies on
  // that order.
  const Affine local = Affine::From(localPosition(), rotation_, scale_);
  size_ = place_.sizeDelta;
  toWorld_ = local;
  if (parent_ != nullptr) {
    size_ += parent_->size() * (place_.anchorMax - place_.anchorMin);
    toWorld_ = parent_->toWorld() * local;
  }
  moved_ = false;
}

}  // namespace gorvik
