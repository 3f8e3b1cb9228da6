/*
 * Runs benchmarks in this process or in children of the same executable, and turns the outcome
 * into an exit code. RunBench first has the library list the names that a selection covers.
 * ProcessesFor splits them into filters, one for each child, or gives none, and then the run stays
 * here. Such a filter selects either a single name or only names that can share a process, so it
 * splits no further when RunBench meets it again.
 */
#include "dev/bench/bench.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string_view>

#include "dev/bench/figures.h"

namespace gorvik {
namespace {

// As main is given them.
std::vector<char*> PointersTo(Arguments& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  // The null ends the list for posix_spawn and is left out of the count that Initialize gets. The
  // pointers lead into `words`, which must outlive them unchanged.
  pointers.push_back(nullptr);
  return pointers;
}

// A second call here finds the flags of the first, so the list is asked for each time.
bool RunHere(Arguments words, std::ostream& listing) {
  // The first word stands in for the program's name. The flag goes ahead of the caller's words
  // because the last one given wins, which lets Selected ask for a list with its own at the end.
  words.insert(words.begin(), {"gorvik-dev bench", "--benchmark_list_tests=false"});
  std::vector<char*> pointers = PointersTo(words);
  int count = static_cast<int>(words.size());
  benchmark::Initialize(&count, pointers.data());
  if (benchmark::ReportUnrecognizedArguments(count, pointers.data())) return false;
  FigureReporter reporter;
  reporter.SetOutputStream(&listing);
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // A filter that matches nothing counts as a failure.
  return ran > 0 && reporter.allMet();
}

bool RunInOwnProcess(Arguments words) {
  words.insert(words.begin(), {"gorvik-dev", "bench"});
  pid_t child = 0;
  int status = 0;
  // A child that cannot start, exits with a code other than 0 or dies by a signal gives false.
  return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, PointersTo(words).data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

std::vector<std::string> Selected(Arguments arguments) {
  arguments.emplace_back("--benchmark_list_tests=true");
  std::stringstream listing;
  RunHere(arguments, listing);
  std::vector<std::string> names;
  for (std::string name; std::getline(listing, name);) names.push_back(name);
  return names;
}

std::string Exactly(const std::string& name) {
  std::string pattern;
  for (const char letter : name) {
    if (std::string_view("\\^$.|?*+()[]{}").find(letter) != std::string_view::npos) pattern += '\\';
    pattern += letter;
  }
  return pattern;
}

Arguments WithFilter(const Arguments& arguments, const std::string& filter) {
  constexpr std::string_view kFilter = "--benchmark_filter=";
  Arguments words;
  for (const std::string& word : arguments) {
    if (!word.starts_with(kFilter)) words.push_back(word);
  }
  words.push_back(std::string(kFilter) + filter);
  return words;
}

// Those whose figures count from the start of the process: the time to the first frame, or the peak of the
// memory.
bool NeedsOwnProcess(const std::string& name) {
  // These are prefixes: "FirstFrame", without a slash, also covers FirstFrameInWindow.
  constexpr std::string_view kNames[] = {"FirstFrame", "FeverWithListOpen/", "EveryTheme/",
                                         "EightHoursOfAutoMode/"};
  return std::ranges::any_of(kNames, [&](std::string_view start) { return name.starts_with(start); });
}

}  // namespace

std::vector<std::string> ProcessesFor(const std::vector<std::string>& names) {
  if (names.size() < 2) return {};
  std::vector<std::string> filters;
  std::string others;
  for (const std::string& name : names) {
    if (NeedsOwnProcess(name)) {
      // Without the anchors LookUpText/100 would select LookUpText/1000 and LookUpText/10000 as
      // well.
      filters.push_back("^" + Exactly(name) + "$");
    } else {
      others += (others.empty() ? "" : "|") + Exactly(name);
    }
  }
  if (filters.empty()) return {};
  if (!others.empty()) filters.push_back("^(" + others + ")$");
  return filters;
}

int RunBench(const Arguments& arguments) {
  if (arguments.empty()) {
    std::string missed;
    for (const std::string& name : Selected({})) {
      if (!RunInOwnProcess({"--benchmark_filter=^" + Exactly(name) + "$"})) missed += " " + name;
    }
    std::cout << (missed.empty() ? "Every limit is met." : "Failed or over a limit:" + missed) << '\n';
    return missed.empty() ? 0 : 1;
  }
  const std::vector<std::string> processes = ProcessesFor(Selected(arguments));
  if (processes.empty()) return RunHere(arguments, std::cout) ? 0 : 1;
  bool met = true;
  // The call stands to the left of && so that the remaining filters still run after one has
  // failed.
  for (const std::string& filter : processes) met = RunInOwnProcess(WithFilter(arguments, filter)) && met;
  return met ? 0 : 1;
}

}  // namespace gorvik
