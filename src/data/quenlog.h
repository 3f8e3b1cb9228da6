#pragma once

#include <string_view>

// The game's development traces. They carry no behaviour.
namespace gorvik::Quenlog {

void Log(std::string_view text);
void LogWarning(std::string_view text);

}  // namespace gorvik::Quenlog
