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

  std::string text;
  std::vector<Span> spans;
};

// A colour that is never closed lasts to the end. Whatever is not a well-formed tag stays in the text.
RichText ParseMarkup(std::string_view text);

}  // namespace gorvik
