#include "engine/signal.h"

#include <algorithm>

namespace gorvik {

void Signal::AddListener(Listener listener) {
  listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
}

void Signal::SetListener(Listener listener) {
  RemoveAllListeners();
  AddListener(std::move(listener));
}

void Signal::Invoke() const {
  // The copy keeps a listener's captures alive while it removes itself.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) (*listener)();
  }
}

}  // namespace gorvik
