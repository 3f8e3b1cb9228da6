#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/node.h"
#include "engine/sequence.h"

namespace gorvik {

// Behaviour attached to a node. A scene is built switched off and then switched on as a whole, so OnEnable
// and Start find every field bound. Overrides must be public; a component pays only for the steps it
// overrides.
class Component : public Object {
 public:
  // Right after the component got its node, before the builder binds anything.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first step after the first OnEnable.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After this frame's sequences and tweens.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}

  Node& node() const { return *node_; }
  // Shorthands for the node's.
  void SetActive(bool active) const { node_->SetActive(active); }
  bool activeSelf() const { return node_->activeSelf(); }
  bool activeInHierarchy() const { return node_->activeInHierarchy(); }

  // Switches this component alone.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  // Runs a sequence up to its first wait. It ends when the node is switched off, and never starts on a node
  // that is off.
  SequenceHandle StartSequence(Sequence sequence) const;
  // A sequence of one step.
  SequenceHandle After(double seconds, std::function<void()> action) const;

 private:
  friend class Node;
  friend class Stepper;

  // Calls OnEnable or OnDisable if the component's state no longer matches its node's.
  void SyncWithNode();

  Node* node_ = nullptr;
  unsigned phases_ = 0;
  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
};

// The callbacks of a frame that a class overrides.
enum StepPhase : unsigned { kStartPhase = 1, kFixedPhase = 2, kUpdatePhase = 4, kLatePhase = 8 };

template <class T, class... Arguments>
T& Node::Add(Arguments&&... arguments) {
  using Inherited = void (Component::*)();
  constexpr unsigned kPhases = (std::is_same_v<decltype(&T::Start), Inherited> ? 0U : kStartPhase) |
                               (std::is_same_v<decltype(&T::FixedUpdate), Inherited> ? 0U : kFixedPhase) |
                               (std::is_same_v<decltype(&T::Update), Inherited> ? 0U : kUpdatePhase) |
                               (std::is_same_v<decltype(&T::LateUpdate), Inherited> ? 0U : kLatePhase);
  T* component = new T(std::forward<Arguments>(arguments)...);
  Attach(std::unique_ptr<Component>(component), kPhases);
  return *component;
}

template <class T>
T* Node::Find() const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* Node::FindInParents() const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (T* match = node->Find<T>()) return match;
  }
  return nullptr;
}

}  // namespace gorvik
