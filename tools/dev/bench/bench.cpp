#include "dev/bench/bench.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "dev/bench/figures.h"

namespace gorvik {
namespace {

// As main is given them.
std::vector<char*> PointersTo(Arguments& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

bool RunHere(Arguments words, std::ostream& listing) {
  words.insert(words.begin(), "gorvik-dev bench");
  std::vector<char*> pointers = PointersTo(words);
  int count = static_cast<int>(words.size());
  benchmark::Initialize(&count, pointers.data());
  if (benchmark::ReportUnrecognizedArguments(count, pointers.data())) return false;
  FigureReporter reporter;
  reporter.SetOutputStream(&listing);
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return ran > 0 && reporter.allMet();
}

bool RunInOwnProcess(const std::string& name) {
  Arguments words{"gorvik-dev", "bench", "--benchmark_filter=^" + name + "$"};
  pid_t child = 0;
  int status = 0;
  return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, PointersTo(words).data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int RunBench(const Arguments& arguments) {
  if (!arguments.empty()) return RunHere(arguments, std::cout) ? 0 : 1;
  std::stringstream names;
  RunHere({"--benchmark_list_tests=true"}, names);
  std::string missed;
  for (std::string name; std::getline(names, name);) {
    if (!RunInOwnProcess(name)) missed += " " + name;
  }
  std::cout << (missed.empty() ? "Every limit is met." : "Failed or over a limit:" + missed) << '\n';
  return missed.empty() ? 0 : 1;
}

}  // namespace gorvik
