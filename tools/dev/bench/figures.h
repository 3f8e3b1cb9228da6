#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace gorvik {

// The two figures that every benchmark has, per iteration and in its own time unit.
inline constexpr const char* kWallTime = "wall time";
inline constexpr const char* kCpuTime = "main thread's CPU time";

// These set the limit of a figure: one of the two above, or the benchmark's counter of that name.
void AtMost(benchmark::State& state, const std::string& figure, double limit);
void AtLeast(benchmark::State& state, const std::string& figure, double limit);

// Prints one line per figure, with its limit beside it.
class FigureReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;

  // No benchmark has failed or missed a limit.
  bool allMet() const { return allMet_; }

 private:
  void Print(const Run& run, const std::string& figure, double value, const std::string& unit = "");

  bool allMet_ = true;
};

}  // namespace gorvik
