/*
 * Places the glyphs of a shaped Pango layout in a box and paints them on demand. The constructor
 * works down the lines, keeping their glyph runs with the baseline starts while the bounds and the
 * inked area grow. Places are in canvas units from the middle of the box with y upwards, whereas
 * Cairo's y runs downwards, so painting flips the sign. The glyphs stay at kShapingSize, and
 * scale_ takes them to canvas units.
 */
#include "engine/drawing/shaped_text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

namespace gorvik {
namespace {

// Capitals, digits, Hangul and ideographs all have their middle about this far above the baseline.
constexpr float kOpticalMiddle = 0.37f;
// The outline is drawn this share of its width lower than the letters, which reads as a shadow.
constexpr float kOutlineDrop = 0.25f;
constexpr float kOutlineSwell = 1.1f;
// The heaviest Korean and Thai letters are lighter than the Latin ones beside them, by this share of their
// size.
constexpr float kThickening = 0.024f;

// An empty rectangle counts as nothing, so a running union may start from one.
Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect Grown(const Rect& rect, float margin) {
  return {rect.min - Vec2{margin, margin}, rect.max + Vec2{margin, margin}};
}

// Where something of `length` starts within `room`, counted from the middle of that room.
float AlignedStart(Align align, float length, float room) {
  // For a length of 40 in a room of 100, Center gives -20, Start -50 and the remaining case 50 -
  // 40 = 10.
  if (align == Align::Center) return -length / 2;
  return align == Align::Start ? -room / 2 : room / 2 - length;
}

Color ColorOf(const PangoItem& item, Color plain) {
  for (const GSList* link = item.analysis.extra_attrs; link != nullptr; link = link->next) {
    if (static_cast<const PangoAttribute*>(link->data)->klass->type != PANGO_ATTR_FOREGROUND) continue;
    const PangoColor& color = static_cast<const PangoAttrColor*>(link->data)->color;
    const auto channel = [](guint16 value) { return static_cast<float>(value) / G_MAXUINT16; };
    return {channel(color.red), channel(color.green), channel(color.blue), plain.a};
  }
  return plain;
}

std::string FamilyOf(PangoFont* font) {
  const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
  const char* family = pango_font_description_get_family(description.get());
  return family != nullptr ? family : "";
}

}  // namespace

ShapedText::ShapedText(PangoLayout& layout, std::vector<GlyphLine> lines, const TextFit& fit,
                       const TextStyle& style, Vec2 box)
    : style_(style),
      size_(fit.size),
      scale_(fit.size / kShapingSize),
      outline_(style.outline * fit.size / style.size),
      clipped_(fit.clipped),
      lacksGlyphs_(pango_layout_get_unknown_glyphs_count(&layout) > 0),
      text_(pango_layout_get_text(&layout)) {
  const float lineHeight = fit.size * kLineHeight;
  const float pitch = fit.size * fit.linePitch;
  const float height = lineHeight + pitch * static_cast<float>(fit.lineCount - 1);
  // The sign turns because y points up. With size 20, a pitch factor of 1.5 and 3 lines, height is
  // 24 + 2 * 30 = 84; in a box 100 high, centred text has its top at 42.
  float top = -AlignedStart(style.verticalAlign, height, box.y);
  for (GlyphLine& line : lines) {
    if (!line.paragraphStart) wrapStarts_.push_back(line.start);
    const float width = CanvasUnits(line.width);
    const float left = AlignedStart(style.align, width, box.x - 2 * outline_);
    // The baseline lies below the middle of the line so that the letters look centred: at size 20
    // it is 12 + 7.4 = 19.4 below top.
    AddLine(line, {left, top - lineHeight / 2 - fit.size * kOpticalMiddle});
    bounds_ = Union(bounds_, {{left, top - lineHeight}, {left + width, top}});
    top -= pitch;
  }
  // Growing an empty rectangle would give it an area. The margin covers the farthest reach of the
  // outline, half its stroke plus its drop: 2.7 for an outline of 2.
  if (ink_.IsEmpty()) return;
  // Piles of combining marks are cut off.
  ink_ = Grown(ink_.Intersection(Grown(bounds_, fit.size)), outline_ * (kOutlineSwell + kOutlineDrop));
}

void ShapedText::AddLine(GlyphLine& line, Vec2 origin) {
  for (GlyphRun& glyphs : line.runs) {
    const PangoGlyphItem& run = *glyphs;
    PangoFont* font = run.item->analysis.font;
    if (font == nullptr) continue;
    PangoRectangle ink;
    PangoRectangle advance;
    pango_glyph_string_extents(run.glyphs, font, &ink, &advance);
    // Pango's ink rectangle is measured downwards from the baseline: y -40 and height 50 put its
    // lower edge 10 below the baseline.
    const Vec2 corner = origin + Vec2{CanvasUnits(ink.x), -CanvasUnits(ink.y + ink.height)};
    ink_ = Union(ink_, {corner, corner + Vec2{CanvasUnits(ink.width), CanvasUnits(ink.height)}});

    Run& kept = runs_.emplace_back();
    kept.origin = origin;
    kept.color = ColorOf(*run.item, style_.color);
    const std::string family = FamilyOf(font);
    kept.isEmoji = family.ends_with("Emoji");
    const auto script = static_cast<GUnicodeScript>(run.item->analysis.script);
    kept.isThickened =
        (script == G_UNICODE_SCRIPT_HANGUL || script == G_UNICODE_SCRIPT_THAI) && family.starts_with("Noto");
    kept.glyphs = std::move(glyphs);
    origin.x += CanvasUnits(advance.width);
  }
}

void ShapedText::Trace(cairo_t* pen, const Run& run, float drop) const {
  cairo_save(pen);
  // Positions are divided by scale_ because the caller's pen already works at shaping size. The
  // path outlives cairo_restore, so the caller can stroke or fill it.
  cairo_translate(pen, run.origin.x / scale_, (drop - run.origin.y) / scale_);
  cairo_move_to(pen, 0, 0);
  PangoFont* font = run.glyphs->item->analysis.font;
  if (run.isEmoji) {
    pango_cairo_show_glyph_string(pen, font, run.glyphs->glyphs);
  } else {
    pango_cairo_glyph_string_path(pen, font, run.glyphs->glyphs);
  }
  cairo_restore(pen);
}

// Letters are filled as paths, because Cairo would round the place of each glyph to a whole pixel.
Bitmap ShapedText::Rasterise(const Rect& area, int width, int height) const {
  Bitmap bitmap(width, height);
  const Pen owner = PenOn(bitmap);
  cairo_t* pen = owner.get();
  cairo_scale(pen, width / double{area.Size().x}, height / double{area.Size().y});
  cairo_translate(pen, -area.min.x, area.max.y);
  cairo_scale(pen, scale_, scale_);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);

  // All contours are stroked before the first letter is filled, so no outline covers a
  // neighbouring letter.
  if (outline_ > 0) {
    for (const Run& run : runs_) {
      if (!run.isEmoji) Trace(pen, run, outline_ * kOutlineDrop);
    }
    SetInk(pen, style_.outlineColor);
    // Doubled because a stroke is centred on the contour and the letters then cover its inner
    // half.
    cairo_set_line_width(pen, 2 * outline_ * kOutlineSwell / scale_);
    cairo_stroke(pen);
  }
  cairo_set_line_width(pen, kThickening * kShapingSize);
  for (const Run& run : runs_) {
    SetInk(pen, run.color);
    Trace(pen, run, 0);
    // Preserving keeps the path for the fill, which then clears it for the next run.
    if (run.isThickened) cairo_stroke_preserve(pen);
    cairo_fill(pen);
  }
  return bitmap;
}

}  // namespace gorvik
