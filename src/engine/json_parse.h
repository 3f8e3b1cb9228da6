#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace gorvik {

// Far deeper than any of the game's own files and replies nest. A walk over a value nested as deeply as a
// hostile text can make it would run out of stack.
inline constexpr int kMaxJsonNesting = 64;

// Text that comes from outside, read as JSON. It is a discarded value when it is not JSON or when it nests
// deeper than kMaxJsonNesting.
nlohmann::json ParseJson(std::string_view text);
nlohmann::ordered_json ParseOrderedJson(std::string_view text);

}  // namespace gorvik
