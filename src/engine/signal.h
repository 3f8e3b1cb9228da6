#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gorvik {

// A list of listeners. A listener may remove or replace listeners, itself included, while it runs: those
// removed are not called any more, and those added wait for the next time.
class Signal {
 public:
  using Listener = std::function<void()>;

  void AddListener(Listener listener);
  void RemoveAllListeners() { listeners_.clear(); }
  // Makes this the only listener.
  void SetListener(Listener listener);
  bool HasListeners() const { return !listeners_.empty(); }
  void Invoke() const;

 private:
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace gorvik
