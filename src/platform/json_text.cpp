/*
 * Turns JSON values into text: a compact dump for most, the bare content for a string.
 */
#include "platform/json_text.h"

#include <nlohmann/json.hpp>

namespace gorvik {

std::string ToJsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ToPlainText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : ToJsonText(value);
}

}  // namespace gorvik
