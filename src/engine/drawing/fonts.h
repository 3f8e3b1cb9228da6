#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace gorvik {

enum class Align { Start, Center, End };

struct TextStyle {
  // The height of the type in canvas units. A text that does not fit shrinks, down to 55 % of this.
  float size = 28;
  Color color;
  // How far the outline reaches beyond the letters; it is a little heavier below them.
  float outline = 0;
  Color outlineColor{0, 0, 0};
  Align align = Align::Center;
  // Start is the top.
  Align verticalAlign = Align::Center;
  // Breaks lines at the width of the box. Without it lines break only at a line feed.
  bool wraps = false;

  constexpr TextStyle Sized(float newSize) const {
    TextStyle style = *this;
    style.size = newSize;
    style.outline = outline * newSize / size;
    return style;
  }
  constexpr TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Start); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::End); }
  constexpr TextStyle Top() const { return With(&TextStyle::verticalAlign, Align::Start); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }

  friend constexpr bool operator==(const TextStyle&, const TextStyle&) = default;

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*member, T value) const {
    TextStyle style = *this;
    style.*member = value;
    return style;
  }
};

// A text shaped and fitted into a box.
class TextLayout {
 public:
  virtual ~TextLayout() = default;

  // What the lines cover, seen from the centre of the box.
  virtual Rect bounds() const = 0;
  // It does not fit even at the smallest size.
  virtual bool clipped() const = 0;
  virtual bool lacksGlyphs() const = 0;
};

class Fonts {
 public:
  Fonts();
  ~Fonts();

  // The families, in order of preference and separated by commas, for texts that name none, and the language
  // tag that picks regional letter forms.
  void SetDefault(std::string families, std::string languageTag);

  // With `markup`, <color=#rrggbb> and </color> are obeyed; anything else is always shown as it stands.
  std::shared_ptr<const TextLayout> Layout(const std::string& text, bool markup, const std::string& families,
                                           const TextStyle& style, Vec2 box);

 private:
  struct Shaper;
  std::unique_ptr<Shaper> shaper_;
};

// The text as the player reads it, without its colour tags.
std::string WithoutMarkup(const std::string& text);

}  // namespace gorvik
