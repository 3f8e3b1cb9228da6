/*
 * Holds a label's text, markup mode, families and style beside a cached layout, which a setter
 * drops only when its value really changes and Layout rebuilds on demand.
 */
#include "engine/drawing/text.h"

#include "engine/drawing/painter.h"
#include "engine/engine.h"

namespace gorvik {

void Text::Change(const std::string& text, bool markup) {
  if (text == text_ && markup == markup_) return;
  text_ = text;
  markup_ = markup;
  layout_.reset();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  layout_.reset();
}

void Text::SetFont(const std::string& families) {
  if (families == families_) return;
  families_ = families;
  layout_.reset();
}

const TextLayout& Text::Layout() const {
  const Vec2 box = node().size();
  // A resized node also needs a new layout.
  if (!layout_ || box != laidOutBox_) {
    layout_ = Engine::current().fonts().Layout(text_, markup_, families_, style_, box);
    laidOutBox_ = box;
  }
  return *layout_;
}

void Text::Paint(Painter& painter, const Affine& toCanvas, Color tint) const {
  if (text_.empty()) return;
  Layout();
  // The layout's places count from the middle of the box, hence the node's centre.
  painter.DrawText(layout_, toCanvas * Affine{.origin = node().rect().Center()}, tint);
}

}  // namespace gorvik
