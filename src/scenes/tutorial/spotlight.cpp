/*
 * Darkens the screen except for a window around the thing a tutorial step is about. Surround
 * paints a band around a node's rounded rectangle: a very wide one makes the dark, and two narrow
 * ones make the rim and its glow. BuildSpotlights creates a hidden window for each id and enters
 * it in the manager's highlights; the buttons and the board that it frames must already exist.
 */
#include <algorithm>
#include <array>

#include "engine/drawing/painter.h"
#include "engine/format.h"
#include "events/metal_collect/collect_game_board.h"
#include "events/metal_collect_manager.h"
#include "scenes/field/field.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/tutorial_pieces.h"
#include "tutorial/mask_highlight.h"
#include "tutorial/tutorial_manager.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr float kCornerRadius = 28;
constexpr float kBeyondScreen = 10000;
constexpr Color kDark = Color::Hex(0x0d1030, 0.7f);

// Fills a band around the rounded rectangle of its node, and leaves the rectangle itself clear.
class Surround : public Graphic {
 public:
  explicit Surround(float width) : width_(width) {}

  // The band lies outside the node, so the width is added on both sides: 510 by 120 with a width
  // of 14 gives 538 by 148.
  Rect PaintedArea() const override { return Rect::Around({}, node().size() + Vec2{width_, width_} * 2); }

  void Paint(Painter& painter, const Affine& toCanvas, Color tint) const override {
    const Vec2 half = node().size() / 2;
    // The radius is held to half the shorter side. A node without size gets 0, and the band then
    // leaves nothing clear.
    const float radius = std::min({kCornerRadius, half.x, half.y});
    const auto point = [&](int index, float reach) {
      // Nine points span a corner in steps of 11.25 degrees. Index 8 ends corner 0 at 90 degrees
      // and index 9 starts corner 1 at the same angle, so the quad between them is the straight
      // top edge. Index 36 wraps to corner 0 and closes the ring.
      const int corner = index / kPointsPerCorner % 4;
      const float turn = static_cast<float>(index % kPointsPerCorner) / (kPointsPerCorner - 1);
      const Vec2 center = (half - Vec2{radius, radius}) * kCorners[corner];
      return Vertex{toCanvas.Apply(center + Direction(90 * (static_cast<float>(corner) + turn)) * reach)};
    };
    std::array<Quad, kCorners.size() * kPointsPerCorner> quads;
    for (int i = 0; i < std::ssize(quads); ++i) {
      quads[i] = {point(i, radius), point(i, radius + width_), point(i + 1, radius + width_),
                  point(i + 1, radius)};
    }
    painter.DrawQuads(nullptr, {}, quads, tint, Blend::Normal);
  }

 private:
  static constexpr int kPointsPerCorner = 9;
  static constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

  float width_;
};

void AddRim(Node& shade) {
  auto& halo = kit::Group(shade).Add<Surround>(14.0f);
  // Begins and ends at 0.1, so the glow loops without a jump.
  const Curve glow{{0, 0.1f}, {0.6f, 0.45f}, {1.2f, 0.1f}};
  halo.node()
      .Add<Animator>()
      .AddDefaultClip("glow", 1.2f, [&halo, glow](float t) { halo.color = kit::kYellow.WithAlpha(glow(t)); })
      .Loop();
  kit::Group(shade).Add<Surround>(5.0f).color = kit::kYellow;
}

}  // namespace

void BuildSpotlights(Node& layer, TutorialManager& tutorial) {
  const auto add = [&](int id, const Place& place = {}) -> MaskHighlight& {
    Node& window = kit::Hidden(layer.AddChild(place));
    auto& light = window.Add<MaskHighlight>();
    tutorial.highlights[id] = &light;
    light.HeldBy(tutorial, Format("highlights[{0}]", id));
    Node& shade = kit::Group(window);
    // This group holds the dark and the rim but not the button, which is added to the window
    // itself, so fading the shade does not fade the button.
    light.background = &shade.Add<CanvasGroup>();
    kit::Group(shade).Add<Surround>(kBeyondScreen).color = kDark;
    // Added after the dark, so that the rim is painted on top of it.
    if (id != spot::kDim) AddRim(shade);
    BIND(light, myBtn, kit::Hidden(kit::Group(window).Add<Button>()));
    return light;
  };
  constexpr float kButtonWindow = 1.07f;
  add(spot::kDim);
  add(spot::kFillLine, Place::Sized(510, 120));
  add(spot::kSellButton).SetHighlight(Menu().sellingBtn->node(), kButtonWindow);
  add(spot::kPress).SetHighlight(Menu().skillBtn->node(), kButtonWindow);
  add(spot::kControl);
  add(spot::kBin, Place::Center(0, field::kBinCenterY * field::kCanvasUnits + 70, 556, 664));
  add(spot::kBoard).SetHighlight(Hub().metalCollectManager->board->node(), 1);
}

}  // namespace gorvik
