/*
 * Carries limits through the library's own counters and judges each figure as it is printed.
 * AtMost and AtLeast store a limit while the benchmark runs; ReportRuns later gets the finished
 * runs and passes their figures to Print, which finds the limits by the marked name. One miss or
 * error leaves allMet_ false for the rest of the reporter's life.
 */
#include "dev/bench/figures.h"

#include <iomanip>
#include <iostream>

#include "engine/numbers.h"

namespace gorvik {
namespace {

// A limit travels to the reporter as a counter of its own, named like its figure with one of these in front.
constexpr char kUpperMark = '<';
constexpr char kLowerMark = '>';

}  // namespace

void AtMost(benchmark::State& state, const std::string& figure, double limit) {
  // A limit of 60 on "draw calls" becomes the counter "<draw calls". The name must match the
  // figure's exactly, or Print will not find the limit.
  state.counters[kUpperMark + figure] = limit;
}

void AtLeast(benchmark::State& state, const std::string& figure, double limit) {
  state.counters[kLowerMark + figure] = limit;
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    std::cout << run.benchmark_name() << "  " << run.report_label << '\n';
    if (run.error_occurred) {
      std::cout << "  FAILED: " << run.error_message << '\n';
      allMet_ = false;
      continue;
    }
    // The time of a single iteration is only how long the benchmark took.
    if (run.iterations > 1) {
      const std::string unit = std::string(", ") + benchmark::GetTimeUnitString(run.time_unit);
      // Limits on the two times are in this same unit, the benchmark's own.
      Print(run, kWallTime, run.GetAdjustedRealTime(), unit);
      Print(run, kCpuTime, run.GetAdjustedCPUTime(), unit);
    }
    for (const auto& [name, counter] : run.counters) {
      if (!name.starts_with(kUpperMark) && !name.starts_with(kLowerMark)) Print(run, name, counter.value);
    }
  }
  std::cout.flush();
}

void FigureReporter::Print(const Run& run, const std::string& figure, double value, const std::string& unit) {
  // Rounding is only for show: 3.25 gets three decimals, 4 and 250.7 none. The limits are compared
  // with the full value.
  std::cout << "  " << std::left << std::setw(52) << figure + unit << std::right << std::setw(12)
            << ToFixedText(value, value < 100 && value != ToInt(value) ? 3 : 0);
  for (const char mark : {kUpperMark, kLowerMark}) {
    const auto found = run.counters.find(mark + figure);
    if (found == run.counters.end()) continue;
    const double limit = found->second.value;
    // A value equal to its limit meets it, and one that is not a number misses either kind.
    const bool met = mark == kUpperMark ? value <= limit : value >= limit;
    std::cout << (mark == kUpperMark ? "   at most " : "   at least ") << limit << (met ? "" : "   MISSED");
    allMet_ = allMet_ && met;
  }
  std::cout << '\n';
}

}  // namespace gorvik
