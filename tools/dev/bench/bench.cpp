#include "dev/bench/bench.h"

#include <benchmark/benchmark.h>

namespace gorvik {

int RunBench(const Arguments& arguments) {
  Arguments words = arguments;
  words.insert(words.begin(), "gorvik-dev bench");
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  int count = static_cast<int>(pointers.size());
  benchmark::Initialize(&count, pointers.data());
  if (benchmark::ReportUnrecognizedArguments(count, pointers.data())) return 1;
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  const size_t ran = benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return ran > 0 ? 0 : 1;
}

}  // namespace gorvik
