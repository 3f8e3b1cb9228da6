/*
 * Draws the interface's plates and gradients as SVG text and registers them with the engine's
 * Pictures. PlatePicture rounds the requested size, looks for a picture under a key that spells
 * out its parameters, and draws one only if none is there. The gradient is written first, under
 * the id "g", and the boxes stacked by Layers refer to it in their fill.
 */
#include "scenes/kit/plates.h"

#include <algorithm>
#include <string>

#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "engine/format.h"

namespace gorvik::kit {
namespace {

// Taller plates share one picture, whose gradient lies in the band that stretches.
constexpr float kTallest = 200;
// Width of the strip between the left and right borders, the part that stretches sideways.
constexpr float kStretchedWidth = 8;
constexpr float kPanelLip = 7;
constexpr float kButtonLip = kButtonTravel + 2;

// Leaves the alpha out: callers pass it on as an opacity, and GradientPicture adds it to its key.
std::string Css(Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  return Format("rgb({0},{1},{2})", byte(color.r), byte(color.g), byte(color.b));
}

// `from` and `to` are heights in the picture, not in the box being filled, so boxes of different
// sizes show the same gradient.
std::string Gradient(Color top, Color bottom, float from, float to) {
  return Format(
      "<linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' x2='0' y1='{0}' y2='{1}'>"
      "<stop stop-color='{2}' stop-opacity='{3}'/><stop offset='1' stop-color='{4}' stop-opacity='{5}'/>"
      "</linearGradient>",
      from, to, Css(top), top.a, Css(bottom), bottom.a);
}

std::string Document(Vec2 size, const std::string& content) {
  return Format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}'>{2}</svg>", size.x, size.y,
                content);
}

// Rounded rectangles stacked inside one picture, measured from its top.
struct Layers {
  Vec2 size;
  float radius;

  // `bottom` is measured up from the lower edge. The radius shrinks by `side`, which keeps the
  // corners of nested boxes concentric.
  std::string Box(float side, float top, float bottom, const std::string& fill, float opacity = 1) const {
    return Format("<rect x='{0}' y='{1}' width='{2}' height='{3}' rx='{4}' fill='{5}' opacity='{6}'/>", side,
                  top, size.x - 2 * side, std::max(0.0f, size.y - top - bottom),
                  std::max(0.0f, radius - side), fill, opacity);
  }

  std::string Gloss(float side, float top, float height) const {
    return Format("<rect x='{0}' y='{1}' width='{2}' height='{3}' rx='{4}' fill='#fff' opacity='0.36'/>",
                  side, top, size.x - 2 * side, height, std::min(height / 2, std::max(2.0f, radius - side)));
  }

  // Outline, lip and face, each drawn over the last. Sinking lowers the tops but not the foot:
  // with sink 6 and lip 8 the face begins at 10 and ends 6 above the foot, against 4 and 12 when
  // up. Its height stays 16 less than the picture's, so it moves without changing shape.
  std::string Slab(const Shades& shades, float sink, float lip) const {
    const float edge = kOutlineWidth;
    return Box(0, sink, 0, Css(kInk)) + Box(edge, edge + sink, edge, Css(shades.lip)) +
           Box(edge, edge + sink, edge + lip - sink, "url(#g)");
  }
};

std::string PlateContent(Finish finish, const Shades& shades, const Layers& layers) {
  const float glossHeight = std::min(layers.size.y * 0.24f, 22.0f);
  const float glossSide =
      kOutlineWidth + std::max(4.0f, layers.radius * (layers.radius > 30 ? 0.45f : 0.25f));
  switch (finish) {
    case Finish::Raised: return layers.Slab(shades, 0, kPanelLip);
    case Finish::Glossy:
    case Finish::Pressed: {
      const float sink = finish == Finish::Pressed ? kButtonTravel : 0;
      return layers.Slab(shades, sink, kButtonLip) +
             layers.Gloss(glossSide, kOutlineWidth + 4 + sink, glossHeight);
    }
    // The gradient starts 4 lower, which leaves a strip of the lip colour along the top edge.
    case Finish::Inset: return layers.Box(0, 0, 0, Css(shades.lip)) + layers.Box(0, 4, 0, "url(#g)");
    case Finish::Flat: return layers.Slab(shades, 0, 0);
    case Finish::Bar:
      return layers.Box(0, 0, 0, "url(#g)") + layers.Gloss(layers.radius * 0.5f, 3, glossHeight);
    case Finish::Blank: return layers.Box(0, 0, 0, "#fff");
  }
  return {};
}

}  // namespace

const Picture& PlatePicture(Finish finish, Tone tone, float radius, float height) {
  const bool tall = height > kTallest;
  height = tall ? kTallest : std::max(8.0f, std::round(height));
  // Half the height is the roundest a plate can be: kPill at height 61 gives 30.
  radius = std::floor(std::min(radius, height / 2));
  // The last number tells a plate of exactly 200 from a taller one, which is also drawn at 200 but
  // with another gradient.
  const std::string key = Format("plate {0} {1} {2} {3} {4}", static_cast<int>(finish),
                                 static_cast<int>(tone), radius, height, tall ? 1 : 0);
  Pictures& pictures = Engine::current().pictures();
  if (pictures.Has(key)) return *pictures.Find(key);

  const float side = radius + 2;
  // Keeps the top and bottom borders from meeting: a plate of height 8 gets 3 for each, and 2 are
  // left to stretch.
  const float cap = std::min(std::max(radius, 24.0f) + 12, height / 2 - 1);
  const Layers layers{{2 * side + kStretchedWidth, height}, radius};
  const Shades& shades = ShadesOf(tone);
  // Height 300 with radius 34 gives a cap of 46, so the gradient runs from 46 to 154, just the
  // band that stretches.
  const float margin = tall ? cap : kOutlineWidth;
  const std::string content =
      Gradient(shades.top, shades.bottom, margin, height - margin) + PlateContent(finish, shades, layers);
  return pictures.Define(key, Document(layers.size, content), {side, cap, side, cap});
}

const Picture& GradientPicture(Color top, Color bottom) {
  const std::string key = Format("gradient {0} {1} {2} {3}", Css(top), top.a, Css(bottom), bottom.a);
  Pictures& pictures = Engine::current().pictures();
  if (pictures.Has(key)) return *pictures.Find(key);
  // As a sliced picture it is rasterised small, however far it is stretched.
  const std::string content = Gradient(top, bottom, 2, 126) + "<rect width='8' height='128' fill='url(#g)'/>";
  // The borders of 2 match the ends of the gradient, so they hold plain end colours.
  return pictures.Define(key, Document({8, 128}, content), {2, 2, 2, 2});
}

}  // namespace gorvik::kit
