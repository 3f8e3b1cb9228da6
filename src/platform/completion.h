#pragma once

#include <functional>

namespace gorvik {

// How a service reports the end of a request: whether it worked. The services outlive a scene, so a
// component wraps what it hands them in its Guard.
using Completion = std::function<void(bool)>;

}  // namespace gorvik
