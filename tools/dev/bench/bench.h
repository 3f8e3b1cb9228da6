#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"

namespace gorvik {

// Runs the BENCHMARKs of this folder, and fails if one misses a limit. Without arguments each gets a process
// of its own, so that none finds the fonts loaded or the memory taken by another. Any arguments are Google
// Benchmark's, and then all that they select share a process, except those that ProcessesFor sets apart.
int RunBench(const Arguments& arguments);

// The processes in which the benchmarks of these names run, each as the filter that selects its share. The
// first frame and the peak of the memory count from the start of the process, so a benchmark that reports
// either runs alone unless it is all there is; the rest share one. Empty where one process can run them all.
std::vector<std::string> ProcessesFor(const std::vector<std::string>& names);

}  // namespace gorvik
