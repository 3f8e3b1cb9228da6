/*
 * Expands a pattern from left to right into a new string. Each field picks an argument by its
 * index, and the type held in the argument's variant picks the Render that turns it into text.
 * Whatever fails to be a field is copied as it stands, so a bad pattern raises no error.
 */
#include "engine/format.h"

#include <algorithm>
#include <optional>

#include "engine/numbers.h"

namespace gorvik {
namespace {

constexpr int kMaxPrecision = 99;
constexpr int kDefaultDecimals = 2;

size_t SignLength(const std::string& number) {
  return number.starts_with('-') ? 1 : 0;
}

// The width counts digits without the sign: "-5" at width 3 becomes "-005".
std::string PadWithZeros(std::string number, size_t width) {
  const size_t digits = number.size() - SignLength(number);
  if (digits < width) number.insert(SignLength(number), width - digits, '0');
  return number;
}

// Works backwards from the end of the whole part, so an inserted comma does not shift the places
// still to come: "-1234567.50" becomes "-1234,567.50", then "-1,234,567.50".
std::string GroupThousands(std::string number) {
  size_t end = std::min(number.find_first_not_of("-0123456789"), number.size());
  while (end > SignLength(number) + 3) {
    end -= 3;
    number.insert(end, ",");
  }
  return number;
}

std::string Render(std::string_view text, std::string_view /*style*/) {
  return std::string(text);
}

template <typename Number>
std::string Render(Number number, std::string_view style) {
  if (style.empty()) return ToText(number);
  const auto precision = [&](int fallback) {
    // The pattern sets this number, so the clamp bounds the length of the result.
    return std::clamp(ParseInt(style.substr(1), fallback), 0, kMaxPrecision);
  };
  const auto real = static_cast<double>(number);
  switch (style.front()) {
    case 'D':
      // Integers skip the double, which is exact only up to 2^53.
      return PadWithZeros(ToText(std::integral<Number> ? std::int64_t(number) : ToInt64(real)), precision(0));
    case 'F': return ToFixedText(real, precision(kDefaultDecimals));
    case 'N': return GroupThousands(ToFixedText(real, precision(kDefaultDecimals)));
    default: return ToText(number);
  }
}

std::optional<std::string> RenderField(std::string_view field,
                                       std::initializer_list<FormatArgument> arguments) {
  const size_t colon = field.find(':');
  const int index = ParseInt(field.substr(0, colon), -1);
  // No text makes FormatList keep the field as written.
  if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
  const std::string_view style = colon == std::string_view::npos ? "" : field.substr(colon + 1);
  return std::visit([&](auto value) { return Render(value, style); }, arguments.begin()[index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      // Drops one brace of the pair and lets the code below copy the other: "{{0}}" gives "{0}".
      pattern.remove_prefix(1);
    } else if (const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
               close != std::string_view::npos) {
      if (const auto text = RenderField(pattern.substr(1, close - 1), arguments)) {
        result += *text;
        pattern.remove_prefix(close + 1);
        continue;
      }
    }
    // After a failed field only its opening brace is copied, and the scan goes on behind it.
    result += pattern.front();
    pattern.remove_prefix(1);
  }
  return result;
}

}  // namespace gorvik
