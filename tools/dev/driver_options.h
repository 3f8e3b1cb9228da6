#pragma once

#include "app/command_line.h"

namespace gorvik {

class Driver;

// Applies whichever of --data, --assets, --seed, --language, --size, --now, --server, --offline and --remote
// the line has. Throws std::runtime_error, with one line, at a value that makes no sense.
void ApplyOptions(const CommandLine& line, Driver& driver);

}  // namespace gorvik
