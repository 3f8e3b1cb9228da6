/*
 * Converts between numbers and text without regard to locale, and narrows doubles without
 * undefined casts. Parsing goes through TryParse and floating-point printing through Print;
 * ToFixedText builds on both, taking the digits of a scientific print and rounding them as text.
 */
#include "engine/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace gorvik {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

template <typename Int>
Int Saturate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  // As a double the largest int64 rounds up to 2^63, which no longer fits, so equality must
  // saturate too.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

template <typename Number>
std::optional<Number> TryParse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars takes no plus sign. "+-5" keeps its plus and so fails, instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The stop test refuses "12abc", and "1.5" as an int; isfinite refuses the "inf" and "nan" that
  // from_chars accepts.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename... Style>
std::string Print(double value, Style... style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::array<char, 64> buffer;
  // -0.0 + 0.0 is 0.0, so no "-0" is printed.
  const double withoutNegativeZero = value + 0.0;
  const auto result = std::to_chars(buffer.begin(), buffer.end(), withoutNegativeZero, style...);
  std::string text(buffer.begin(), result.ptr);
  std::ranges::replace(text, 'e', 'E');
  return text;
}

void AddOne(std::string& digits) {
  // Carries from the last digit: "199" becomes "200", "99" becomes "100", and empty text becomes
  // "1".
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(0, "1");
}

}  // namespace

int ToInt(double value) {
  return Saturate<int>(value);
}
std::int64_t ToInt64(double value) {
  return Saturate<std::int64_t>(value);
}

double RoundHalfToEven(double value) {
  // Follows the current rounding mode, which is half to even by default: 2.5 gives 2 and 3.5 gives
  // 4.
  return std::nearbyint(value);
}

std::optional<double> TryParseDouble(std::string_view text) {
  return TryParse<double>(text);
}
std::optional<float> TryParseFloat(std::string_view text) {
  return TryParse<float>(text);
}
std::optional<int> TryParseInt(std::string_view text) {
  return TryParse<int>(text);
}
std::optional<std::int64_t> TryParseInt64(std::string_view text) {
  return TryParse<std::int64_t>(text);
}

double ParseDouble(std::string_view text, double fallback) {
  return TryParseDouble(text).value_or(fallback);
}
float ParseFloat(std::string_view text, float fallback) {
  return TryParseFloat(text).value_or(fallback);
}
int ParseInt(std::string_view text, int fallback) {
  return TryParseInt(text).value_or(fallback);
}

std::string ToText(double value) {
  return Print(value, std::chars_format::general, kDoubleDigits);
}
std::string ToText(float value) {
  return Print(value, std::chars_format::general, kFloatDigits);
}
std::string ToText(int value) {
  return std::to_string(value);
}
std::string ToText(std::int64_t value) {
  return std::to_string(value);
}
std::string ToText(std::size_t value) {
  return std::to_string(value);
}

std::string ToExactText(double value) {
  return Print(value);
}

// Rounds the decimal digits rather than the binary value, so that 1.005 becomes 1.01 as a reader expects.
std::string ToFixedText(double value, int decimals) {
  if (!std::isfinite(value)) return ToText(value);
  const size_t places = std::max(decimals, 0);
  const std::string scientific = Print(std::abs(value), std::chars_format::scientific, kDoubleDigits - 1);
  const int exponent = ParseInt(scientific.substr(scientific.find('E') + 1));
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, kDoubleDigits - 1);

  // How many leading digits stay. 1.005 to 2 places keeps 3 of "1005...", and the 5 after them
  // makes "101"; 0.006 keeps 0, and its 6 rounds the empty text up to "1".
  const int kept = exponent + 1 + static_cast<int>(places);
  const bool roundsUp = kept >= 0 && kept < kDoubleDigits && digits[kept] >= '5';
  digits.resize(std::max(kept, 0), '0');
  if (roundsUp) AddOne(digits);

  // Decided after rounding, so -0.001 to 2 places is "0.00" without a minus.
  const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
  // Leaves a digit before the point: "1" with 2 places becomes "001", then "0.01".
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  if (places > 0) digits.insert(digits.size() - places, ".");
  return negative ? "-" + digits : digits;
}

}  // namespace gorvik
