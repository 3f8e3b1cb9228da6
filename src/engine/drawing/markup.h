#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace gorvik {

// A text without its tags, and the byte ranges that they coloured. An inner range follows its outer one.
struct RichText {
  struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color;
  };

  struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  std::string text;
  std::vector<Span> spans;
  // The letters after big amounts, which are drawn apart from the digits.
  std::vector<Range> units;
};

// A colour that is never closed lasts to the end. Whatever is not a well-formed tag stays in the text.
RichText ParseMarkup(std::string_view text);

// The unit letters that follow the digits of an amount, as in "947.07O", "1.50A/s" or "2.50At": one or two
// capitals, perhaps with the t of tons, or two small letters from aa to cz. A unit must stand alone: "Lv.5A"
// and "3Am" hold none.
std::vector<RichText::Range> FindAmountUnits(std::string_view text);

}  // namespace gorvik
