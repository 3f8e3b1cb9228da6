#pragma once

namespace gorvik {

struct Services {};

}  // namespace gorvik
