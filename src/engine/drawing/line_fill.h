#pragma once

#include <pango/pango.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/owned.h"

namespace gorvik {

// A run of glyphs of one font, as Pango shaped it.
using GlyphRun = Owned<PangoGlyphItem, pango_glyph_item_free>;

// One line of a text's glyphs, in the order they are drawn.
struct GlyphLine {
  std::vector<GlyphRun> runs;
  // The byte at which the line starts.
  std::size_t start = 0;
  bool paragraphStart = true;
  // Pango units at the shaping size.
  int width = 0;
};

// A byte range of a text that no line may break inside.
using KeptSpan = std::pair<std::size_t, std::size_t>;

// The lines of a layout as Pango laid them out.
std::vector<GlyphLine> LinesOf(PangoLayout& layout);

// Fills lines of a given width from a layout that Pango shaped with each paragraph on one line, breaking
// only where Pango's rules let a line break. Each width costs a pass over the letters and nothing is shaped
// again, so a text is tried at many widths for the price of one shaping.
class LineFill {
 public:
  // Where a line starts and ends, as letter indices.
  struct Line {
    int first = 0;
    int end = 0;
    bool paragraphStart = true;
    // Without the spaces that end it where it wraps, which take no room at a line's end.
    int width = 0;
  };

  // The layout must have no width and stay unchanged while this is used.
  LineFill(PangoLayout& layout, const std::vector<KeptSpan>& kept);

  // Each line as long as fits `width`, in Pango units at the shaping size. A line breaks inside a kept span
  // only `anywhere`, and then between any two letters where no other break fits; a word longer than a line
  // stands alone on its line, past its end.
  std::vector<Line> Fill(int width, bool anywhere) const;
  // The letters and digits on a line.
  int LettersOn(const Line& line) const;
  // The glyphs of those lines, cut from the layout's runs.
  std::vector<GlyphLine> Glyphs(const std::vector<Line>& lines) const;

 private:
  struct Letter {
    std::size_t byte = 0;
    // Before this letter.
    bool lineBreak = false;
    bool charBreak = false;
    bool kept = false;
    bool white = false;
    bool alnum = false;
    // What the width of a line that ends before this letter takes back of the kerning in its last advance.
    int unkerning = 0;
  };

  void ReadLetters();
  void Keep(const std::vector<KeptSpan>& kept);
  // Reads the advance of each letter of a run, and where its glyphs may be cut apart.
  void Measure(PangoGlyphItem& run, std::vector<int>& advances);
  void KeepUnkerned(const PangoGlyphItem& run);
  int LetterAt(int byte) const;
  // The width of letters [first, end) without the spaces that end them or the kerning with what follows.
  int Width(int first, int end) const;
  int WholeWidth(int first, int end) const;
  // The longest line from `first` that fits, breaking where `allowed` says; 0 if none does.
  template <typename Allowed>
  int LastFit(int first, int paragraphEnd, int width, Allowed allowed) const;
  int LineEnd(int first, int paragraphEnd, int width, bool anywhere) const;

  PangoLayout& layout_;
  const char* text_;
  // One more than the letters, for the text's end.
  std::vector<Letter> letters_;
  // The advances summed up to each letter.
  std::vector<int> reach_;
  // Letter indices.
  std::vector<std::pair<int, int>> paragraphs_;
};

}  // namespace gorvik
