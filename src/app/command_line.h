#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gorvik {

using Arguments = std::vector<std::string>;

// Options of the forms "--name VALUE" and "--name".
class CommandLine {
 public:
  // Throws std::runtime_error, with one line, at an unknown option or one that lacks its value.
  CommandLine(const Arguments& arguments, const std::set<std::string>& withValue,
              const std::set<std::string>& switches = {});

  bool Has(const std::string& name) const { return values_.contains(name); }
  // The last one given, or empty.
  std::string Value(const std::string& name) const;
  std::vector<std::string> Values(const std::string& name) const;

 private:
  std::map<std::string, std::vector<std::string>> values_;
};

// Runs a program's body. An error that escapes from it becomes one line and the exit code 1.
int RunProgram(const std::string& name, const std::function<int()>& body);

}  // namespace gorvik
