#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gorvik {

// Truncates towards zero. Values out of range saturate and NaN gives 0, where a cast would be undefined.
int ToInt(double value);
std::int64_t ToInt64(double value);

double RoundHalfToEven(double value);

// The whole text must be one finite number with a decimal point, whatever the locale. Blanks around it
// and a leading plus are allowed.
std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);

double ParseDouble(std::string_view text, double fallback = 0);
float ParseFloat(std::string_view text, float fallback = 0);
int ParseInt(std::string_view text, int fallback = 0);

// As a player reads it: at most 15 significant digits (7 of a float), so 0.1 + 0.2 is "0.3".
std::string ToText(double value);
std::string ToText(float value);
std::string ToText(int value);
std::string ToText(std::int64_t value);
std::string ToText(std::size_t value);

// The shortest text that parses back to exactly this value.
std::string ToExactText(double value);

// With exactly `decimals` digits after the point; halves round away from zero.
std::string ToFixedText(double value, int decimals);

}  // namespace gorvik
