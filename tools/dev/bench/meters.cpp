/*
 * Measures wall time, thread CPU time and memory of the running process and hands them to Google
 * Benchmark as counters. Times are taken as Timing snapshots and subtracted, and memory comes from
 * the kernel's status file. Both reporting functions store a counter first and then pass its name
 * to AtMost with the limit.
 */
#include "dev/bench/meters.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "dev/bench/figures.h"

namespace gorvik {
namespace {

constexpr double kMostResidentMegabytes = 300;

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The key must include its colon, as the file is read word by word. A key that is not found gives
// 0.
double StatusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != key) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace

Timing Timing::Now() {
  return {Milliseconds(CLOCK_BOOTTIME), Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
}

Timing Timing::SinceProcessStart() {
  constexpr int kStartTimeField = 22;
  std::ifstream stat("/proc/self/stat");
  std::string ticks;
  for (int field = 0; field < kStartTimeField; ++field) stat >> ticks;
  // The kernel states the start in clock ticks since boot, so Now() has to read CLOCK_BOOTTIME.
  // The subtracted CPU time is 0, which leaves the calling thread's whole total.
  return Now() - Timing{.wall = std::stod(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK))};
}

Timing Percentile(std::vector<Timing> timings, double share) {
  // Needs at least one timing and a share from 0 to 1. The rank rounds down: ten timings and 0.95
  // give 8.55, so index 8.
  const auto rank = static_cast<std::ptrdiff_t>(share * static_cast<double>(timings.size() - 1));
  Timing result;
  for (double Timing::*clock : {&Timing::wall, &Timing::cpu}) {
    std::ranges::nth_element(timings, timings.begin() + rank, {}, clock);
    result.*clock = timings[rank].*clock;
  }
  return result;
}

void Report(benchmark::State& state, const std::string& figure, Timing timing, double limit) {
  for (const auto& [suffix, value] : {std::pair{", wall ms", timing.wall}, {", CPU ms", timing.cpu}}) {
    state.counters[figure + suffix] = value;
    AtMost(state, figure + suffix, limit);
  }
}

double ResidentMegabytes() {
  return StatusMegabytes("VmRSS:");
}

void ReportPeakMemory(benchmark::State& state) {
  state.counters["peak resident MB"] = StatusMegabytes("VmHWM:");
  AtMost(state, "peak resident MB", kMostResidentMegabytes);
}

}  // namespace gorvik
