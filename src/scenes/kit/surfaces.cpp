/*
 * Builds the basic surfaces and layouts, each as a new child node whose component is returned for
 * further changes. Most images start in Decoration, which lets touches through; panels and covers
 * then replace that rule with WithRule. Plates choose their picture by the height of the node just
 * placed. Wallpaper leaves its work to a Papering component, which compares its copies with the
 * window on every late update.
 */
#include "scenes/kit/surfaces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/engine.h"

namespace gorvik::kit {
namespace {

constexpr Color kShade = Color::Hex(0x12153a);

Image& Decoration(Node& parent, const Place& place) {
  auto& image = parent.AddChild(place).Add<Image>();
  image.touchRule = TouchRule::Ignore;
  return image;
}

Image& WithRule(TouchRule rule, Image& image) {
  image.touchRule = rule;
  return image;
}

class Papering : public Component {
 public:
  // The counts start at -1, below any index, so the first pass lays the middle copy too.
  Papering(std::string picture, Vec2 size, Repeat repeat)
      : picture_(std::move(picture)), size_(size), repeat_(repeat) {}

  void OnEnable() override { Cover(); }
  void LateUpdate() override { Cover(); }

 private:
  // Copies on each side of the middle one, enough for half the window and a copy to spare.
  int Reach(float window, float pitch) const { return static_cast<int>(std::ceil(window / 2 / pitch)) + 1; }

  // Only ever adds, so the copies always make a whole rectangle.
  void Cover() {
    // Copies lie slightly closer than their size, 998 apart for a width of 1000, so that
    // neighbours overlap instead of leaving a hairline gap.
    const Vec2 pitch = size_ * 0.998f;
    const Vec2 window = Engine::current().canvasSize();
    // A window 1080 wide and a pitch of 500 need ceil(1.08) + 1 = 3 columns on each side, seven in
    // all. The larger count is kept when the window shrinks, so nothing is laid twice when it
    // grows again.
    const int columns = std::max(columns_, Reach(window.x, pitch.x));
    // A scene in its room goes on to the sides only, so the middle row is enough.
    const int rows = repeat_ == Repeat::InItsRoom ? 0 : std::max(rows_, Reach(window.y, pitch.y));
    const bool inItsRoom = repeat_ == Repeat::InItsRoom || repeat_ == Repeat::InItsRoomAllRound;
    const bool mirrorsAcross = repeat_ == Repeat::Mirrors;
    const bool mirrorsUp = mirrorsAcross || repeat_ == Repeat::InItsRoomAllRound;
    // The remainder of a negative odd index is -1, so the test is against 0 and not for 1.
    const auto flip = [](int index, bool mirrors) { return mirrors && index % 2 != 0 ? -1.0f : 1.0f; };
    for (int row = -rows; row <= rows; ++row) {
      for (int column = -columns; column <= columns; ++column) {
        // These cells were filled by an earlier pass.
        if (std::abs(row) <= rows_ && std::abs(column) <= columns_) continue;
        const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
        // Only the middle cell shows the scene itself; the others take the picture of its empty
        // room.
        const bool room = inItsRoom && (column != 0 || row != 0);
        Node& copy = Icon(node(), Place::Center(cell.x * pitch.x, cell.y * pitch.y, size_.x, size_.y),
                          room ? picture_ + "_room" : picture_)
                         .node();
        copy.SetScale({flip(column, mirrorsAcross), flip(row, mirrorsUp)});
      }
    }
    // Stored only after the loop, which needs the old counts to know what is already there.
    columns_ = columns;
    rows_ = rows;
  }

  std::string picture_;
  Vec2 size_;
  Repeat repeat_;
  int columns_ = -1;
  int rows_ = -1;
};

}  // namespace

Node& Group(Node& parent, const Place& place) {
  return parent.AddChild(place);
}

// Both horizontal anchors are at the middle, so the width is that of the reference canvas,
// whatever the parent's; the height follows the parent.
Node& CenterStrip(Node& parent) {
  return parent.AddChild(
      {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {kReferenceCanvas.x, 0}});
}

LayoutGroup& Grid(Node& parent, const Place& place, int columns, float spacing) {
  auto& layout = parent.AddChild(place).Add<LayoutGroup>();
  layout.columns = columns;
  layout.spacing = {spacing, spacing};
  return layout;
}

LayoutGroup& Row(Node& parent, const Place& place, float spacing) {
  LayoutGroup& layout = Grid(parent, place, LayoutGroup::kOneRow, spacing);
  layout.verticalAlign = Align::Center;
  return layout;
}

LayoutGroup& Column(Node& parent, const Place& place, float spacing) {
  return Grid(parent, place, 1, spacing);
}

Text& Label(Node& parent, const Place& place, const std::string& text, const TextStyle& style) {
  auto& label = parent.AddChild(place).Add<Text>();
  label.SetStyle(style);
  label.SetText(text);
  return label;
}

Image& Icon(Node& parent, const Place& place, const std::string& picture) {
  Image& image = Decoration(parent, place);
  image.preserveAspect = true;
  image.SetPicture(picture);
  return image;
}

Image& Solid(Node& parent, const Place& place, Color color) {
  Image& image = Decoration(parent, place);
  image.solid = true;
  image.color = color;
  return image;
}

Image& Plate(Node& parent, const Place& place, Finish finish, Tone tone, float radius) {
  Image& image = Decoration(parent, place);
  // The node must have its height by now, as the picture is chosen once. If the node is resized
  // later, the same picture is stretched.
  image.SetPicture(&PlatePicture(finish, tone, radius, image.node().size().y));
  return image;
}

Image& Rounded(Node& parent, const Place& place, Color color, float radius) {
  // The colour is a tint over white, so plates of one height and radius share a picture whatever
  // their colour.
  Image& image = Plate(parent, place, Finish::Blank, Tone::White, radius);
  image.color = color;
  return image;
}

Image& Well(Node& parent, const Place& place, Tone tone, float radius) {
  return Plate(parent, place, Finish::Inset, tone, radius);
}

Image& Panel(Node& parent, const Place& place, Tone tone, float radius) {
  return WithRule(TouchRule::Take, Plate(parent, place, Finish::Raised, tone, radius));
}

Image& Card(Node& parent, const Place& place, Tone tone, float radius) {
  return Panel(parent, place, tone, radius);
}

// Made without Decoration, so it keeps the touch rule that an Image starts with.
Image& Backdrop(Node& parent, const Place& place, Color top, Color bottom) {
  auto& image = parent.AddChild(place).Add<Image>();
  image.SetPicture(&GradientPicture(top, bottom));
  return image;
}

Node& Wallpaper(Node& parent, const Place& place, const std::string& picture, Vec2 size, Repeat repeat) {
  Node& wall = parent.AddChild(place);
  wall.Add<Papering>(picture, size, repeat);
  return wall;
}

Image& Cover(Node& parent, float opacity) {
  return WithRule(TouchRule::Block, Solid(parent, Place::Fill(), kShade.WithAlpha(opacity)));
}

Image& RoundCover(Node& parent, const Place& place, float radius, float opacity) {
  return WithRule(TouchRule::Block, Rounded(parent, place, kShade.WithAlpha(opacity), radius));
}

}  // namespace gorvik::kit
