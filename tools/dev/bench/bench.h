#pragma once

#include "app/command_line.h"

namespace gorvik {

// Runs every BENCHMARK of this folder. The arguments are Google Benchmark's own.
int RunBench(const Arguments& arguments);

}  // namespace gorvik
