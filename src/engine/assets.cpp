/*
 * Reads a whole file as unchanged bytes; one that cannot be opened gives nullopt, an empty one an
 * empty string.
 */
#include "engine/assets.h"

#include <fstream>
#include <sstream>

namespace gorvik {

std::optional<std::string> Assets::ReadText(const std::string& path) const {
  const std::ifstream file(folder_ / path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace gorvik
