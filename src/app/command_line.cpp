#include "app/command_line.h"

#include <malloc.h>

#include <iostream>
#include <stdexcept>

namespace gorvik {
namespace {

constexpr int kMostHeaps = 2;

}  // namespace

CommandLine::CommandLine(const Arguments& arguments, const std::set<std::string>& withValue,
                         const std::set<std::string>& switches) {
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& name = *next++;
    if (switches.contains(name)) {
      values_[name].emplace_back();
    } else if (!withValue.contains(name)) {
      throw std::runtime_error("unknown option " + name + " (try --help)");
    } else if (next == arguments.end() || next->empty() || next->starts_with("--")) {
      throw std::runtime_error(name + " needs a value");
    } else {
      values_[name].push_back(*next++);
    }
  }
}

std::string CommandLine::Value(const std::string& name) const {
  return Has(name) ? values_.at(name).back() : "";
}

std::vector<std::string> CommandLine::Values(const std::string& name) const {
  return Has(name) ? values_.at(name) : std::vector<std::string>();
}

int RunProgram(const std::string& name, const std::function<int()>& body) {
  // Otherwise each thread that draws pictures or frames takes a heap of its own, and a long game leaves
  // megabytes free in every one. It must come before the first of those threads.
  mallopt(M_ARENA_MAX, kMostHeaps);
  try {
    return body();
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace gorvik
