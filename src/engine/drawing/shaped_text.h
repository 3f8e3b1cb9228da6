#pragma once

#include <pango/pango.h>

#include <string>
#include <vector>

#include "engine/drawing/cairo_tools.h"
#include "engine/drawing/fonts.h"
#include "engine/drawing/line_fill.h"

namespace gorvik {

// Every text is shaped at this size and then scaled, so that each family is loaded only once.
inline constexpr float kShapingSize = 64;
// The height that the first line takes, as a factor of the type size.
inline constexpr float kLineHeight = 1.2f;

// How the lines of a Pango layout go into their box.
struct TextFit {
  // The size of the type in canvas units, after shrinking.
  float size = 0;
  // From baseline to baseline, as a factor of the size.
  float linePitch = 0;
  int lineCount = 0;
  bool clipped = false;
};

// The glyphs of a text at their final places. Lines are spaced and centred by the type size and not by the
// fonts' own metrics, which differ widely from script to script.
class ShapedText final : public TextLayout {
 public:
  // `lines` are those of `layout` that the box shows.
  ShapedText(PangoLayout& layout, std::vector<GlyphLine> lines, const TextFit& fit, const TextStyle& style,
             Vec2 box);

  Rect bounds() const override { return bounds_; }
  float size() const override { return size_; }
  bool clipped() const override { return clipped_; }
  bool lacksGlyphs() const override { return lacksGlyphs_; }
  const std::string& text() const override { return text_; }
  const std::vector<std::size_t>& wrapStarts() const override { return wrapStarts_; }
  Rect ink() const override { return ink_; }
  Bitmap Rasterise(const Rect& area, int width, int height) const override;

 private:
  struct Run {
    GlyphRun glyphs;
    // The start of its baseline.
    Vec2 origin;
    Color color;
    // Emoji are bitmaps and have no contour to trace.
    bool isEmoji = false;
    bool isThickened = false;
  };

  void AddLine(GlyphLine& line, Vec2 origin);
  void Trace(cairo_t* pen, const Run& run, float drop) const;
  float CanvasUnits(int pangoUnits) const { return static_cast<float>(pangoUnits) / PANGO_SCALE * scale_; }

  TextStyle style_;
  float size_;
  // From the shaping size to canvas units.
  float scale_;
  float outline_;
  bool clipped_;
  bool lacksGlyphs_;
  std::string text_;
  std::vector<std::size_t> wrapStarts_;
  std::vector<Run> runs_;
  Rect bounds_;
  Rect ink_;
};

}  // namespace gorvik
