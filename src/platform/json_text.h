#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace gorvik {

// One line of JSON. Bytes that are not UTF-8 are replaced, where the library would throw.
std::string ToJsonText(const nlohmann::json& value);

// A string as it stands, and any other value as JSON.
std::string ToPlainText(const nlohmann::json& value);

}  // namespace gorvik
