#include "engine/stepper.h"

#include <algorithm>
#include <utility>

#include "engine/component.h"

namespace gorvik {

void Stepper::Add(Component& component) {
  if ((component.phases_ & kStartPhase) != 0 && !component.started_) starts_.push_back(&component);
  if ((component.phases_ & kFixedPhase) != 0) fixed_.push_back(&component);
  if ((component.phases_ & kUpdatePhase) != 0) updates_.push_back(&component);
  if ((component.phases_ & kLatePhase) != 0) late_.push_back(&component);
}

void Stepper::Remove(const Component& component) {
  const auto remove = [&](List& list, StepPhase phase) {
    if ((component.phases_ & phase) == 0) return;
    if (const auto entry = std::ranges::find(list, &component); entry != list.end()) *entry = nullptr;
  };
  remove(starts_, kStartPhase);
  remove(fixed_, kFixedPhase);
  remove(updates_, kUpdatePhase);
  remove(late_, kLatePhase);
}

void Stepper::RunStarts() {
  // A Start may switch on more components, which then start in this same walk.
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    if (Component* component = std::exchange(starts_[i], nullptr)) {
      component->started_ = true;
      component->Start();
    }
  }
  starts_.clear();
}

void Stepper::RunFixedUpdates() {
  Run(fixed_, &Component::FixedUpdate);
}

void Stepper::RunUpdates() {
  Run(updates_, &Component::Update);
}

void Stepper::RunLateUpdates() {
  Run(late_, &Component::LateUpdate);
}

void Stepper::Run(List& list, void (Component::*step)()) {
  RunStarts();
  // Those switched on during the walk have not started yet, and wait for the next one.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (list[i] != nullptr) (list[i]->*step)();
  }
  std::erase(list, nullptr);
}

}  // namespace gorvik
