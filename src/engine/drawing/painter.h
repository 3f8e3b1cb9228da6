#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/geometry.h"

namespace gorvik {

class Picture;
class TextLayout;

struct Vertex {
  // In canvas units.
  Vec2 position;
  // A fraction of the picture, from its bottom left corner.
  Vec2 uv;
};

// Four corners in order around the edge.
using Quad = std::array<Vertex, 4>;

enum class Blend { Normal, Add };

// Receives a frame from back to front.
class Painter {
 public:
  virtual ~Painter() = default;

  // Without a picture the quads are plain colour. `shownSize` is how large the whole picture would be on the
  // canvas, which decides how finely it is rasterised.
  virtual void DrawQuads(const Picture* picture, Vec2 shownSize, std::span<const Quad> quads, Color tint,
                         Blend blend) = 0;
  // `toCanvas` places the centre of the text's box.
  virtual void DrawText(const std::shared_ptr<const TextLayout>& text, const Affine& toCanvas,
                        Color tint) = 0;
  virtual void SetClip(const Rect& clip) = 0;
  // What is painted between these two comes from one node that is drawn whole, named by `key`: a painter
  // that cannot show all of it yet may leave it all out.
  virtual void BeginWhole(const void* /*key*/) {}
  virtual void EndWhole() {}
  // Names the graphic whose pieces come next.
  virtual void Painting(const void* /*graphic*/) {}
};

}  // namespace gorvik
