#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace gorvik {

// Milliseconds by the clock on the wall, and of this thread's own work. On a busy machine only the second
// means much, but it leaves out the waits for the disk and for the threads of a software GL.
struct Timing {
  static Timing Now();
  static Timing SinceProcessStart();

  Timing operator-(const Timing& earlier) const { return {wall - earlier.wall, cpu - earlier.cpu}; }

  double wall = 0;
  double cpu = 0;
};

// The two clocks are ranked apart. A share of 1 gives the worst.
Timing Percentile(std::vector<Timing> timings, double share);

// Makes two figures of it, with the same limit.
void Report(benchmark::State& state, const std::string& figure, Timing timing, double limit);

double ResidentMegabytes();
// The peak since the start of the process, so `bench` gives a benchmark that reports it a process of its own.
void ReportPeakMemory(benchmark::State& state);

}  // namespace gorvik
