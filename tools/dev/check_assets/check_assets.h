#pragma once

#include "app/command_line.h"

namespace gorvik {

// Loads every asset and prints one line for each broken rule or dangling reference.
int RunCheckAssets(const Arguments& arguments);

}  // namespace gorvik
