#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace gorvik {

// One argument of Format. It borrows text, so it lives no longer than the call.
struct FormatArgument {
  template <std::integral Int>
  FormatArgument(Int number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills "{0}", "{1:D2}" (zero padded), "{2:F1}" (fixed decimals) and "{3:N0}" (thousands separated);
// "{{" and "}}" are braces. Patterns come from translators, so one that makes no sense stays as written.
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace gorvik
