#include "engine/drawing/markup.h"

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
  if (std::from_chars(digits, digits + kDigits, rgb, 16).ptr != digits + kDigits) return {};
  return Color::Hex(rgb);
}

}  // namespace

RichText ParseMarkup(std::string_view text) {
  RichText rich;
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
