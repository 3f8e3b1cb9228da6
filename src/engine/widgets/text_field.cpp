/*
 * Edits a line of UTF-8 text while focused, and shows its tail with a blinking caret. A click sets
 * the focus; each Update then appends typed text, applies Backspace and Enter, and refreshes the
 * label.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>

#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"

namespace gorvik {
namespace {

// Limits the view only; text_ keeps everything.
constexpr int kShownCharacters = 18;

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// Where the last `count` characters of a UTF-8 text begin.
std::size_t TailStart(const std::string& text, int count) {
  std::size_t start = text.size();
  while (start > 0 && count > 0) {
    // Counts only at first bytes, so a character is never cut: in an "a" followed by a two-byte
    // letter, the last one starts at 1.
    if (!IsContinuation(text[--start])) --count;
  }
  return start;
}

// C0, DEL, and C1, which UTF-8 writes as 0xc2 followed by 0x80 to 0x9f.
bool IsControlAt(const std::string& text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x20 || byte == 0x7f) return true;
  return byte == 0xc2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) <= 0x9f &&
         IsContinuation(text[at + 1]);
}

int CountCharacters(const std::string& text) {
  return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

}  // namespace

void TextField::OnCreate() {
  node().Add<Button>().onClick.AddListener([this] { focused_ = true; });
}

void TextField::SetText(std::string text) {
  text_ = std::move(text);
  Show();
}

void TextField::Update() {
  if (focused_) {
    const Input& input = Input::current();
    Append(input.typedText());
    if (input.KeyDown(Key::Backspace)) text_.resize(TailStart(text_, 1));
    if (input.KeyDown(Key::Enter)) focused_ = false;
  }
  Show();
}

void TextField::Append(const std::string& typed) {
  // Without a limit, the typed text's own length is room enough. Text from SetText may exceed the
  // limit, and then nothing is added.
  int room = maxCharacters > 0 ? maxCharacters - CountCharacters(text_) : CountCharacters(typed);
  for (std::size_t at = 0; at < typed.size() && room > 0;) {
    std::size_t end = at + 1;
    while (end < typed.size() && IsContinuation(typed[end])) ++end;
    // A control character is skipped with all its bytes and uses up no room.
    if (!IsControlAt(typed, at)) {
      text_.append(typed, at, end - at);
      --room;
    }
    at = end;
  }
}

void TextField::Show() {
  // The caret shows during the first half of every kFramesPerSecond frames.
  const bool caret = focused_ && Engine::current().frame() % kFramesPerSecond < kFramesPerSecond / 2;
  label->SetPlainText(text_.substr(TailStart(text_, kShownCharacters)) + (caret ? "|" : ""));
  placeholder->SetActive(text_.empty() && !focused_);
}

}  // namespace gorvik
