/*
 * Tags each trace and passes it to the engine's log.
 */
#include "data/quenlog.h"

#include <string>

#include "engine/log.h"

namespace gorvik::Quenlog {
namespace {

std::string Prefixed(std::string_view text) {
  return "[Quenlog] : " + std::string(text);
}

}  // namespace

void Log(std::string_view text) {
  LogInfo(Prefixed(text));
}

void LogWarning(std::string_view text) {
  // Without the qualifier this would call itself.
  gorvik::LogWarning(Prefixed(text));
}

}  // namespace gorvik::Quenlog
