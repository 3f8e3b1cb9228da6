/*
 * Puts the level in front of a message and writes it to stderr through WriteLine.
 */
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace gorvik {
namespace {

void WriteLine(std::string_view level, std::string_view message) {
  // Built whole and written by one call, so lines from several threads don't mix.
  const std::string line = std::string(level).append(": ").append(message).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void LogInfo(std::string_view message) {
  // Read once, on the first call; later changes to the variable have no effect.
  static const bool verbose = std::getenv("GORVIK_VERBOSE") != nullptr;
  if (verbose) WriteLine("info", message);
}

void LogWarning(std::string_view message) {
  WriteLine("warning", message);
}
void LogError(std::string_view message) {
  WriteLine("error", message);
}

}  // namespace gorvik
