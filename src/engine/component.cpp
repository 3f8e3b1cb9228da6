/*
 * Keeps a component's callbacks and its place in the stepper in line with its node, and runs
 * delayed actions as sequences on that node.
 */
#include "engine/component.h"

#include "engine/engine.h"

namespace gorvik {
namespace {

// Takes the action by value, so the coroutine owns it for the length of the wait.
Sequence Delayed(double seconds, std::function<void()> action) {
  co_await Wait(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncWithNode();
}

SequenceHandle Component::StartSequence(Sequence sequence) const {
  return Engine::current().sequences.Start(*node_, std::move(sequence));
}

SequenceHandle Component::After(double seconds, std::function<void()> action) const {
  return StartSequence(Delayed(seconds, std::move(action)));
}

void Component::SyncWithNode() {
  const bool running = enabled_ && node_->activeInHierarchy();
  if (running == running_) return;
  // Recorded before the callback, so a callback that switches the node again compares against the
  // new state.
  running_ = running;
  if (running) {
    Engine::current().stepper.Add(*this);
    OnEnable();
  } else {
    Engine::current().stepper.Remove(*this);
    OnDisable();
  }
}

}  // namespace gorvik
