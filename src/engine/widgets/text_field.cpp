#include "engine/widgets/text_field.h"

#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"

namespace gorvik {
namespace {

constexpr int kShownCharacters = 18;

// Where the last `count` characters of a UTF-8 text begin.
std::size_t TailStart(const std::string& text, int count) {
  std::size_t start = text.size();
  while (start > 0 && count > 0) {
    const bool continuation = (static_cast<unsigned char>(text[--start]) & 0xc0) == 0x80;
    if (!continuation) --count;
  }
  return start;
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
    text_ += input.typedText();
    if (input.KeyDown(Key::Backspace)) text_.resize(TailStart(text_, 1));
    if (input.KeyDown(Key::Enter)) focused_ = false;
  }
  Show();
}

void TextField::Show() {
  const bool caret = focused_ && Engine::current().frame() % kFramesPerSecond < kFramesPerSecond / 2;
  label->SetPlainText(text_.substr(TailStart(text_, kShownCharacters)) + (caret ? "|" : ""));
  placeholder->SetActive(text_.empty() && !focused_);
}

}  // namespace gorvik
