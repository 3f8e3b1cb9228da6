#pragma once

#include "app/command_line.h"

namespace gorvik {

// The game in a window, until it is closed. Throws std::runtime_error, with one line, at bad input.
int RunGame(const Arguments& arguments);

}  // namespace gorvik
