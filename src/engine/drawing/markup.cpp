/*
 * Reads colour tags out of a text and finds the units behind its amounts, in two separate scans.
 * ParseMarkup drops the tags and records spans as byte offsets in the stripped text, leaving
 * `units` empty. FindAmountUnits gives offsets in whatever text it is passed, so they suit a
 * RichText only if taken from its stripped text.
 */
#include "engine/drawing/markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/drawing/fonts.h"

namespace gorvik {
namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";
constexpr std::size_t kDigits = 6;
constexpr std::size_t kOpeningLength = kOpening.size() + kDigits + 1;

std::optional<Color> OpeningTagAt(std::string_view text) {
  if (!text.starts_with(kOpening) || text.size() < kOpeningLength || text[kOpeningLength - 1] != '>')
    return {};
  const char* digits = text.data() + kOpening.size();
  std::uint32_t rgb = 0;
  // Parsing stops at the first letter that is no hex digit, so "12g456" ends early and makes no
  // tag.
  if (std::from_chars(digits, digits + kDigits, rgb, 16).ptr != digits + kDigits) return {};
  return Color::Hex(rgb);
}

bool IsDigit(char letter) {
  return letter >= '0' && letter <= '9';
}

bool IsUpper(char letter) {
  return letter >= 'A' && letter <= 'Z';
}

bool IsLower(char letter) {
  return letter >= 'a' && letter <= 'z';
}

bool IsWordLetter(char letter) {
  return IsDigit(letter) || IsUpper(letter) || IsLower(letter) || letter == '_';
}

// How long the unit at the start of `rest` is, or 0.
std::size_t UnitLength(std::string_view rest) {
  std::size_t length = 0;
  if (!rest.empty() && IsUpper(rest[0])) {
    length = rest.size() > 1 && IsUpper(rest[1]) ? 2 : 1;
    if (rest.size() > length && rest[length] == 't') ++length;
  } else if (rest.size() > 1 && rest[0] >= 'a' && rest[0] <= 'c' && IsLower(rest[1])) {
    length = 2;
  }
  // A longer word is turned down whole: "ABt" gives 3, but "ABC" takes two letters, meets the C
  // and gives 0.
  return rest.size() > length && IsWordLetter(rest[length]) ? 0 : length;
}

}  // namespace

std::vector<RichText::Range> FindAmountUnits(std::string_view text) {
  std::vector<RichText::Range> units;
  for (std::size_t at = 0; at < text.size();) {
    const bool startsNumber =
        IsDigit(text[at]) && (at == 0 || (!IsWordLetter(text[at - 1]) && text[at - 1] != '.'));
    if (!startsNumber) {
      ++at;
      continue;
    }
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at + 1 < text.size() && text[at] == '.' && IsDigit(text[at + 1])) {
      for (++at; at < text.size() && IsDigit(text[at]);) ++at;
    }
    // In "947.07O" the number ends at byte 6, so the unit's range is 6 to 7.
    const std::size_t length = UnitLength(text.substr(at));
    if (length > 0) units.push_back({at, at + length});
    at += std::max<std::size_t>(length, 1);
  }
  return units;
}

RichText ParseMarkup(std::string_view text) {
  RichText rich;
  // Indices into `spans` of the colours still open, innermost last. They hold while the vector
  // grows, where pointers would not. An a, a coloured b and a plain c give "abc" and a span from 1
  // to 2.
  std::vector<std::size_t> open;
  while (!text.empty()) {
    if (const std::optional<Color> color = OpeningTagAt(text)) {
      open.push_back(rich.spans.size());
      rich.spans.push_back({.begin = rich.text.size(), .color = *color});
      text.remove_prefix(kOpeningLength);
    } else if (!open.empty() && text.starts_with(kClosing)) {
      rich.spans[open.back()].end = rich.text.size();
      open.pop_back();
      text.remove_prefix(kClosing.size());
    } else {
      rich.text += text.front();
      text.remove_prefix(1);
    }
  }
  for (const std::size_t span : open) rich.spans[span].end = rich.text.size();
  return rich;
}

std::string WithoutMarkup(const std::string& text) {
  return ParseMarkup(text).text;
}

}  // namespace gorvik
