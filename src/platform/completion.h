#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace gorvik {

// How a service reports the end of a request: whether it worked.
using Completion = std::function<void(bool)>;

// The services outlive a scene. An object that hands them callbacks holds one of these and wraps each, so
// that a callback which arrives after the object has gone does nothing.
class CallbackGuard {
 public:
  CallbackGuard() = default;
  CallbackGuard(const CallbackGuard&) = delete;
  CallbackGuard& operator=(const CallbackGuard&) = delete;

  template <typename Callback>
  auto Wrap(Callback callback) const {
    return [alive = std::weak_ptr(alive_), callback = std::move(callback)](const auto&... arguments) {
      if (!alive.expired()) callback(arguments...);
    };
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

}  // namespace gorvik
