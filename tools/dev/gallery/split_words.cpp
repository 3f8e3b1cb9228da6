/*
 * Reports wrapped labels on the screen that break inside a word or phrase. The font library finds
 * the bad breaks in a label's finished layout, and AroundBreak cuts a short excerpt for the
 * message. Positions are byte offsets into UTF-8 text.
 */
#include "dev/gallery/split_words.h"

#include "dev/driver.h"
#include "dev/widgets.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: in E3 83 AF, the last two match and E3 starts
// the letter.
bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// A few letters on each side of the break.
std::string AroundBreak(const std::string& text, std::size_t at) {
  constexpr int kContext = 4;
  std::size_t begin = at;
  std::size_t end = at;
  for (int letter = 0; letter < kContext && begin > 0; ++letter) {
    // Steps back at least one byte, then on to the letter's first byte, so no letter is cut.
    do --begin;
    while (begin > 0 && IsContinuation(text[begin]));
  }
  for (int letter = 0; letter < kContext && end < text.size(); ++letter) {
    do ++end;
    while (end < text.size() && IsContinuation(text[end]));
  }
  return text.substr(begin, at - begin) + "|" + text.substr(at, end - at);
}

}  // namespace

std::vector<std::string> FindSplitWords(const Driver& driver) {
  std::vector<std::string> flaws;
  for (const Widget& widget : driver.Screen()) {
    const Text* label = widget.Label();
    if (label == nullptr || !label->style().wraps) continue;
    const TextLayout& layout = label->Layout();
    // The offsets belong to the layout's text, so the excerpt is cut from that same text.
    for (const std::size_t at : driver.engine().fonts().SplitWords(layout)) {
      flaws.push_back("word or phrase torn by a line break in " + widget.names.front() + " \"" +
                      AroundBreak(layout.text(), at) + "\"");
    }
  }
  return flaws;
}

}  // namespace gorvik
