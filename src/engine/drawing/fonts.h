#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace gorvik {

struct Bitmap;

enum class Align { Start, Center, End };

// The smallest type that still reads well, in canvas units: 16 pixels in a window of 540 × 960, where its
// capitals stand about 11 pixels high.
inline constexpr float kLeastTextSize = 21;

struct TextStyle {
  // The height of the type in canvas units. A text that does not fit shrinks, down to this share of it, but
  // never below kLeastTextSize unless `shrinksBelowLeast`; if it still does not fit, it is cut.
  float size = 28;
  float smallestShare = 0.55f;
  bool shrinksBelowLeast = false;
  Color color;
  // How far the outline reaches beyond the letters; it is a little heavier below them.
  float outline = 0;
  Color outlineColor{0, 0, 0};
  Align align = Align::Center;
  // Start is the top.
  Align verticalAlign = Align::Center;
  // Breaks lines at the width of the box. Without it lines break only at a line feed.
  bool wraps = false;

  constexpr float SmallestSize() const {
    return shrinksBelowLeast ? size * smallestShare
                             : std::max(size * smallestShare, std::min(size, kLeastTextSize));
  }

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
  // For figures that may grow without bound, such as a balance: rather than be cut, they shrink to this
  // share, below the least size if need be.
  constexpr TextStyle ShrinkingTo(float share) const {
    return With(&TextStyle::smallestShare, share).With(&TextStyle::shrinksBelowLeast, true);
  }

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
  // The height of the type in canvas units, after any shrinking.
  virtual float size() const = 0;
  // It does not fit even at the smallest size.
  virtual bool clipped() const = 0;
  virtual bool lacksGlyphs() const = 0;
  // The text as laid out, without its tags, and the byte offsets in it of the lines that wrapping began.
  virtual const std::string& text() const = 0;
  virtual const std::vector<std::size_t>& wrapStarts() const = 0;

  // What the letters and their outline may touch, seen from the centre of the box.
  virtual Rect ink() const = 0;
  // Draws `area`, which is measured like `ink`, over this many pixels.
  virtual Bitmap Rasterise(const Rect& area, int width, int height) const = 0;
};

class Fonts {
 public:
  Fonts();
  ~Fonts();

  // Chooses the regional letter forms, and the families of texts that name none, by the game's language
  // code: "ko", "jp", "zh_hans" and so on. Texts that are already laid out stay as they are.
  void SetLanguage(std::string_view code);

  // With `markup`, <color=#rrggbb> and </color> are obeyed; anything else is always shown as it stands.
  std::shared_ptr<const TextLayout> Layout(const std::string& text, bool markup, const std::string& families,
                                           const TextStyle& style, Vec2 box);
  // Where a line of the layout cuts a word of the language in two or, in Japanese, tears a phrase, as ICU's
  // dictionary sees them apart from what broke the lines: the byte offsets of those lines' starts in its
  // text. Only the languages that put no spaces between words are looked at.
  std::vector<std::size_t> SplitWords(const TextLayout& layout) const;
  // How many texts have had to be shaped so far.
  int layoutCount() const;

 private:
  struct Shaper;
  std::unique_ptr<Shaper> shaper_;
};

// The families that suit a language code, in order of preference and separated by commas.
std::string FontFamiliesFor(std::string_view code);

// The text as the player reads it, without its colour tags.
std::string WithoutMarkup(const std::string& text);

}  // namespace gorvik
