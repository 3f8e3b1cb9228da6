#pragma once

#include "app/command_line.h"

namespace gorvik {

// Runs the BENCHMARKs of this folder, and fails if one misses a limit. Without arguments each gets a process
// of its own, so that none finds the fonts loaded or the memory taken by another. Any arguments are Google
// Benchmark's, and then all that they select run in this process.
int RunBench(const Arguments& arguments);

}  // namespace gorvik
