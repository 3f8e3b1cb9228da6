/*
 * Draws an emoji onto a square sheet, puts an outline behind it, measures the visible part and
 * scales that to the size asked for. The drawing steps each fill a fresh bitmap through a Cairo
 * pen. The bitmaps are declared before the pens that use them, so that the pens are released
 * first.
 */
#include "engine/drawing/emoji.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/drawing/cairo_tools.h"

namespace gorvik {
namespace {

// At this size the font's bitmaps are drawn unscaled.
constexpr const char* kFont = "Noto Color Emoji 109px";
constexpr int kSheetSide = 176;
// Leaves room above and to the left for the outline, whose stamps shift by up to 5 pixels.
constexpr int kSheetMargin = 20;
constexpr Color kOutlineColor = Color::Hex(0x232850);
constexpr float kOutlineWidth = 4.6f;
constexpr unsigned kVisible = 40;

Bitmap DrawGlyph(const std::string& glyph) {
  Bitmap sheet(kSheetSide, kSheetSide);
  const Pen pen = PenOn(sheet);
  const GObjectPtr<PangoLayout> layout(pango_cairo_create_layout(pen.get()));
  const Owned<PangoFontDescription, pango_font_description_free> font(
      pango_font_description_from_string(kFont));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), glyph.c_str(), -1);
  cairo_move_to(pen.get(), kSheetMargin, kSheetMargin);
  pango_cairo_show_layout(pen.get(), layout.get());
  return sheet;
}

// The silhouette is stamped in two rings, so that thin parts get a solid outline too.
Bitmap WithOutline(Bitmap glyph) {
  Bitmap sheet(glyph.width, glyph.height);
  const Pen pen = PenOn(sheet);
  const Surface source = SurfaceOf(glyph);
  SetInk(pen.get(), kOutlineColor);
  // Steps of 18 degrees give 20 stamps at 4.6 pixels, steps of 45 give 8 at 2.3.
  for (const auto& [radius, degrees] : {std::pair{kOutlineWidth, 18}, std::pair{kOutlineWidth / 2, 45}}) {
    for (int angle = 0; angle < 360; angle += degrees) {
      const Vec2 offset = Direction(static_cast<float>(angle)) * radius;
      // Only the glyph's alpha counts here; the colour is the pen's ink. Whole-pixel offsets keep
      // the mask from being resampled.
      cairo_mask_surface(pen.get(), source.get(), std::round(offset.x), std::round(offset.y));
    }
  }
  cairo_set_source_surface(pen.get(), source.get(), 0, 0);
  cairo_paint(pen.get());
  return sheet;
}

// In pixels from the top left.
Rect VisibleArea(const Bitmap& bitmap) {
  // Right and bottom are exclusive. Without a visible pixel these values stay, an inverted area
  // with left 176 and right 0.
  int left = bitmap.width;
  int right = 0;
  int top = bitmap.height;
  int bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint32_t* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.width; ++x) {
      if (row[x] >> 24 < kVisible) continue;
      if (x < left) left = x;
      if (x >= right) right = x + 1;
      if (y < top) top = y;
      bottom = y + 1;
    }
  }
  return {{static_cast<float>(left), static_cast<float>(top)},
          {static_cast<float>(right), static_cast<float>(bottom)}};
}

}  // namespace

Bitmap RasteriseEmoji(const std::string& glyph, int width, int height) {
  Bitmap sheet = WithOutline(DrawGlyph(glyph));
  Bitmap result(width, height);
  const Rect visible = VisibleArea(sheet);
  if (visible.IsEmpty()) return result;

  // A little air keeps the edge smooth when the picture is turned.
  const double side = std::max(visible.Size().x, visible.Size().y) * 1.04;
  const Pen pen = PenOn(result);
  // The visible centre is moved to the origin, scaled, then put in the middle of the result. A
  // part 100 wide and 80 high gives a side of 104, so in a 52-pixel square it covers 50 by 40.
  cairo_translate(pen.get(), width / 2.0, height / 2.0);
  cairo_scale(pen.get(), width / side, height / side);
  cairo_set_source_surface(pen.get(), SurfaceOf(sheet).get(), -visible.Center().x, -visible.Center().y);
  cairo_paint(pen.get());
  return result;
}

}  // namespace gorvik
