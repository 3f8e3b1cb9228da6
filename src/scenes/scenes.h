#pragma once

#include "engine/engine.h"

namespace gorvik {

// The loading screen, and the services that outlive it.
void BuildSplash(Scene scene);
// The game itself.
void BuildOnPlay(Scene roots);

}  // namespace gorvik
