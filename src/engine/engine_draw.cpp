/*
 * Flattens the scene tree into a list of graphics, back to front, and plays that list to a
 * painter. The world is walked first, because graphics it hands over to nodes of the canvas wait
 * in a map that the walk of the canvas then draws from. World graphics are sorted by sortingOrder,
 * while the canvas keeps the order of its tree. The list borrows its graphics from the nodes.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "engine/camera.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/painter.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

// Outlines reach a little past a label's box, and must not vanish early at the edge of a list.
constexpr float kCullMargin = 12;

// The graphics of the world that are drawn in the place of a node of the canvas, by that node.
using DrawnWith = std::map<const Node*, std::vector<DrawnGraphic>>;

// A node adds its own graphic before those of its children, so later siblings lie in front. Alpha,
// clip and whole are passed by value and so reach only the subtree.
void Collect(const Node& node, const Affine& view, float alpha, Rect clip, std::vector<DrawnGraphic>& out,
             DrawnWith& drawnWith, const Node* whole = nullptr) {
  if (!node.activeSelf()) return;
  if (node.group != nullptr) alpha *= node.group->alpha;
  if (alpha <= 0) return;
  if (node.drawsWhole) whole = &node;
  if (node.drawnWith != nullptr) {
    std::vector<DrawnGraphic>& aside = drawnWith[node.drawnWith];
    // The second entry finds its own list in `out` and goes on; without this test the call would
    // repeat forever. References into a map stay valid while deeper nodes add lists.
    if (&out != &aside) return Collect(node, view, alpha, clip, aside, drawnWith, whole);
  }

  const Graphic* graphic = node.graphic;
  if (graphic != nullptr && graphic->enabled() && graphic->color.a > 0) {
    const Affine toCanvas = view * node.toWorld();
    const Rect area = toCanvas.Bounds(graphic->PaintedArea());
    // The margin counts on both sides: a box 100 wide is tested as 124.
    const Rect reach = Rect::Around(area.Center(), area.Size() + Vec2{kCullMargin, kCullMargin} * 2);
    if (!reach.Intersection(clip).IsEmpty()) out.push_back({graphic, toCanvas, alpha, clip, whole});
  }
  if (const auto with = drawnWith.find(&node); with != drawnWith.end()) {
    for (DrawnGraphic drawn : with->second) {
      drawn.alpha *= alpha;
      out.push_back(drawn);
    }
    // Erased so that Frame finds only the lists that no node has drawn.
    drawnWith.erase(with);
  }
  // The clip narrows after the node's own graphic is added, so a mask cuts its children but not
  // itself.
  if (node.masksChildren) {
    clip = clip.Intersection((view * node.toWorld()).Bounds(node.rect()));
    if (clip.IsEmpty()) return;
  }
  for (int i = 0; i < node.childCount(); ++i)
    Collect(node.child(i), view, alpha, clip, out, drawnWith, whole);
}

}  // namespace

std::vector<DrawnGraphic> Engine::Frame() const {
  const Rect screen{{}, canvasSize_};
  const auto byOrder = [](std::vector<DrawnGraphic>& graphics) {
    std::ranges::stable_sort(graphics, {},
                             [](const DrawnGraphic& drawn) { return drawn.graphic->sortingOrder; });
  };
  std::vector<DrawnGraphic> frame;
  DrawnWith drawnWith;
  Collect(*world_, camera_->WorldToCanvas(), 1, screen, frame, drawnWith);
  for (auto& [canvasNode, graphics] : drawnWith) byOrder(graphics);
  std::vector<DrawnGraphic> canvas;
  Collect(*canvas_, {}, 1, screen, canvas, drawnWith);
  // What a hidden part of the canvas did not draw is drawn over the rest of the world.
  for (const auto& [canvasNode, graphics] : drawnWith)
    frame.insert(frame.end(), graphics.begin(), graphics.end());
  // Sorted before the canvas is appended, so that a high sortingOrder does not lift the rest of
  // the world over the interface.
  byOrder(frame);
  frame.insert(frame.end(), canvas.begin(), canvas.end());
  return frame;
}

void Engine::Draw(Painter& painter) const {
  Rect clip{{}, canvasSize_};
  painter.SetClip(clip);
  const Node* whole = nullptr;
  for (const DrawnGraphic& drawn : Frame()) {
    // Neighbours in the list with the same whole node share one Begin and End pair; the last pair
    // is closed after the loop.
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
