#include <algorithm>
#include <vector>

#include "engine/camera.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/painter.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

// Outlines reach a little past a label's box, and must not vanish early at the edge of a list.
constexpr float kCullMargin = 12;

void Collect(const Node& node, const Affine& view, float alpha, Rect clip, std::vector<DrawnGraphic>& out,
             const Node* whole = nullptr) {
  if (!node.activeSelf()) return;
  if (node.group != nullptr) alpha *= node.group->alpha;
  if (alpha <= 0) return;
  if (node.drawsWhole) whole = &node;

  const Graphic* graphic = node.graphic;
  if (graphic != nullptr && graphic->enabled() && graphic->color.a > 0) {
    const Affine toCanvas = view * node.toWorld();
    const Rect area = toCanvas.Bounds(graphic->PaintedArea());
    const Rect reach = Rect::Around(area.Center(), area.Size() + Vec2{kCullMargin, kCullMargin} * 2);
    if (!reach.Intersection(clip).IsEmpty()) out.push_back({graphic, toCanvas, alpha, clip, whole});
  }
  if (node.masksChildren) {
    clip = clip.Intersection((view * node.toWorld()).Bounds(node.rect()));
    if (clip.IsEmpty()) return;
  }
  for (int i = 0; i < node.childCount(); ++i) Collect(node.child(i), view, alpha, clip, out, whole);
}

}  // namespace

std::vector<DrawnGraphic> Engine::Frame() const {
  const Rect screen{{}, canvasSize_};
  std::vector<DrawnGraphic> frame;
  Collect(*world_, camera_->WorldToCanvas(), 1, screen, frame);
  std::ranges::stable_sort(frame, {}, [](const DrawnGraphic& drawn) { return drawn.graphic->sortingOrder; });
  Collect(*canvas_, {}, 1, screen, frame);
  return frame;
}

void Engine::Draw(Painter& painter) const {
  Rect clip{{}, canvasSize_};
  painter.SetClip(clip);
  const Node* whole = nullptr;
  for (const DrawnGraphic& drawn : Frame()) {
    if (drawn.whole != whole) {
      if (whole != nullptr) painter.EndWhole();
      whole = drawn.whole;
      if (whole != nullptr) painter.BeginWhole(whole);
    }
    if (drawn.clip.min != clip.min || drawn.clip.max != clip.max) {
      clip = drawn.clip;
      painter.SetClip(clip);
    }
    const Color color = drawn.graphic->color;
    painter.Painting(drawn.graphic);
    drawn.graphic->Paint(painter, drawn.toCanvas, color.WithAlpha(std::min(1.0f, color.a * drawn.alpha)));
  }
  if (whole != nullptr) painter.EndWhole();
}

}  // namespace gorvik
