/*
 * Turns a picture, or a plain area, into at most nine quads and hands them to the painter. Paint
 * fits the area to the picture, cuts it by the fill amount and builds the mesh as a sweep, as
 * slices or as a single box. Positions are mapped to the canvas as each quad is added.
 */
#include "engine/drawing/image.h"

#include <algorithm>
#include <array>

#include "engine/drawing/painter.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

// The quads of one image, which are nine at the most.
class Mesh {
 public:
  explicit Mesh(const Affine& toCanvas) : toCanvas_(toCanvas) {}

  std::span<const Quad> quads() const { return {quads_.data(), count_}; }

  void AddBox(const Rect& area, const Rect& uv) {
    // Borders of zero width give empty slices, which take up no quad.
    if (area.IsEmpty()) return;
    const auto corner = [&](Vec2 at) { return Vertex{toCanvas_.Apply(area.At(at)), uv.At(at)}; };
    quads_[count_++] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  }

  // In an area too small for the borders they all shrink alike, which keeps round corners round.
  void AddSlices(const Rect& area, Vec2 pictureSize, const Borders& borders) {
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    const Vec2 room = area.Size();
    // Borders of 30 and 30 in a width of 40 shrink by 2/3 to 20 each. The uv cuts stay put, so the
    // whole border is squeezed in. The floor of 1 avoids dividing by zero where there are no
    // borders.
    const float shrink =
        std::min({1.0f, room.x / std::max(low.x + high.x, 1.0f), room.y / std::max(low.y + high.y, 1.0f)});
    const Vec2 perUnit{1 / pictureSize.x, 1 / pictureSize.y};
    const std::array<Vec2, 4> at{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const std::array<Vec2, 4> uv{Vec2{}, low * perUnit, Vec2{1, 1} - high * perUnit, Vec2{1, 1}};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        AddBox({{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
               {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}});
      }
    }
  }

  // One triangle per eighth of a turn, each reaching the edge of the area.
  void AddSweep(const Rect& area, float amount) {
    const auto vertex = [&](Vec2 uv) { return Vertex{toCanvas_.Apply(area.At(uv)), uv}; };
    const auto edge = [&](float degrees) {
      const Vec2 ray = Direction(90 - degrees);
      // Dividing by twice the longer component puts the point on the edge of the unit square: a
      // diagonal ray lands exactly on a corner.
      return vertex(Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    const Vertex center = vertex({0.5f, 0.5f});
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float from = static_cast<float>(eighth) * 45;
      const float to = std::min(from + 45, amount * 360);
      // An amount of 0.3 ends at 108 degrees: two full eighths and one of 18 degrees. Repeating
      // the centre makes the quad a triangle.
      if (to > from) quads_[count_++] = {center, edge(from), edge(to), center};
    }
  }

 private:
  Affine toCanvas_;
  std::array<Quad, 9> quads_;
  std::size_t count_ = 0;
};

}  // namespace

// An empty key clears the picture; a key that is not found keeps the one set before.
void Image::SetPicture(const std::string& key) {
  if (key.empty()) {
    picture_ = nullptr;
  } else if (const Picture* picture = Engine::current().pictures().Find(key)) {
    picture_ = picture;
  }
}

Rect Image::PictureArea() const {
  const Rect area = node().rect();
  if (!preserveAspect || picture_ == nullptr) return area;
  const Vec2 size = picture_->size();
  // A 200 by 100 picture in a 100 by 100 area takes the smaller scale, 0.5, and becomes 100 by 50.
  return Rect::Around(area.Center(), size * std::min(area.Size().x / size.x, area.Size().y / size.y));
}

void Image::Paint(Painter& painter, const Affine& toCanvas, Color tint) const {
  if (picture_ == nullptr && !solid) return;
  const Rect area = PictureArea();
  const float amount = fillAmount > 0 ? std::min(fillAmount, 1.0f) : 0;
  const Rect part{
      {},
      {fillMethod == FillMethod::Horizontal ? amount : 1, fillMethod == FillMethod::Vertical ? amount : 1}};
  const Rect filled{area.min, area.At(part.max)};
  if (filled.IsEmpty()) return;

  Mesh mesh(toCanvas);
  Vec2 shownSize = area.Size();
  if (fillMethod == FillMethod::Radial) {
    mesh.AddSweep(area, amount);
  } else if (picture_ != nullptr && picture_->borders().Any()) {
    shownSize = picture_->size();
    mesh.AddSlices(filled, shownSize, picture_->borders());
  } else {
    // The same share cuts both area and uv, so the picture is cropped rather than squeezed.
    mesh.AddBox(filled, part);
  }
  shownSize = shownSize * toCanvas.Scale();
  painter.DrawQuads(picture_, shownSize, mesh.quads(), tint, Blend::Normal);
  if (glow > 0)
    painter.DrawQuads(picture_, shownSize, mesh.quads(), tint.WithAlpha(tint.a * glow), Blend::Add);
}

}  // namespace gorvik
