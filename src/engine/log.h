#pragma once

#include <string_view>

namespace gorvik {

// Each writes one line to standard error, from any thread. LogInfo is silent unless the environment
// variable GORVIK_VERBOSE is set.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace gorvik
