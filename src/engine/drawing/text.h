#pragma once

#include <memory>
#include <string>

#include "engine/drawing/fonts.h"
#include "engine/drawing/graphic.h"

namespace gorvik {

// A label that shrinks or wraps to fit the rectangle of its node. It is laid out only when it is drawn or
// measured after a change, so setting it every frame is cheap.
class Text : public Graphic {
 public:
  // Obeys <color=#rrggbb>.
  void SetText(const std::string& text) { Change(text, true); }
  // For text from outside the game, which must never be read as markup.
  void SetPlainText(const std::string& text) { Change(text, false); }
  const std::string& text() const { return text_; }
  // The text as the player reads it.
  std::string ShownText() const { return markup_ ? WithoutMarkup(text_) : text_; }

  void SetStyle(const TextStyle& style);
  const TextStyle& style() const { return style_; }
  // Changes the colour of the letters and not of their outline.
  void SetTextColor(Color letters) { SetStyle(style_.Colored(letters)); }
  // Families as from FontFamiliesFor; empty for the default.
  void SetFont(const std::string& families);

  const TextLayout& Layout() const;

  void Paint(Painter& painter, const Affine& toCanvas, Color tint) const override;

 private:
  void Change(const std::string& text, bool markup);

  std::string text_;
  bool markup_ = true;
  std::string families_;
  TextStyle style_;
  mutable std::shared_ptr<const TextLayout> layout_;
  mutable Vec2 laidOutBox_;
};

}  // namespace gorvik
