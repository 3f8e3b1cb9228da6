#pragma once

#include <string>

#include "engine/format.h"

namespace gorvik {

// Short for GameManager::ReturnStringList: the text with this id in the current language, or an empty one.
const std::string& Tr(int id);

// The same with its placeholders ("{0}", "{1:D2}") filled.
template <typename First, typename... Rest>
std::string Tr(int id, const First& first, const Rest&... rest) {
  return Format(Tr(id), first, rest...);
}

}  // namespace gorvik
