/*
 * Walks the node trees of the world and the canvas, lists what is shown there as widgets, and
 * answers questions about each one. Collect carries the clip area and the nearest name down the
 * tree. Areas and inView are fixed when the list is made, while labels, kinds and touches are
 * looked up later through the node pointer, so the nodes must still be alive then.
 */
#include "dev/widgets.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"

namespace gorvik {
namespace {

// It draws nothing and stops no touch, like a curtain that has faded away.
bool IsTransparent(const Node& node) {
  // A node with children has to fail this test, because callers drop the whole branch of a node
  // that is not shown, visible children included.
  return node.graphic && node.graphic->color.a <= 0 && node.graphic->touchRule == TouchRule::Ignore &&
         !node.trigger && node.childCount() == 0;
}

bool IsShown(const Node& node) {
  return node.activeSelf() && !IsTransparent(node) && (!node.group || node.group->alpha > 0) &&
         node.scale().x != 0 && node.scale().y != 0;
}

const Text* VisibleLabel(const Node& node) {
  const auto* label = dynamic_cast<const Text*>(node.graphic);
  return label && label->enabled() && label->color.a > 0 ? label : nullptr;
}

// The first name stands for the node in Collect and NearestName, so the order of these steps
// decides it.
std::vector<std::string> OwnNames(const Node& node) {
  std::vector<std::string> names;
  if (node.IsHeld()) names.push_back(node.Path());
  for (const auto& component : node.components()) {
    if (component->IsHeld()) names.push_back(component->Path());
  }
  if (!node.name.empty()) names.push_back(node.name);
  return names;
}

// Edges count, so that an object without a size is in view wherever its point is.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool IsInView(const Rect& area, const Rect& clip) {
  // An area without width or height shares no surface with the clip, so its edges are compared
  // instead: a point at (5, 5) is in view in a clip from (0, 0) to (10, 10).
  return !clip.IsEmpty() && (area.IsEmpty() ? Overlaps(area, clip) : !area.Intersection(clip).IsEmpty());
}

void Collect(Node& node, const Affine& rootToCanvas, Rect clip, std::string ownerName,
             std::vector<Widget>& widgets) {
  if (!IsShown(node)) return;
  const Rect area = rootToCanvas.Bounds(node.WorldRect());
  std::vector<std::string> names = OwnNames(node);
  const Text* label = VisibleLabel(node);
  if (!names.empty()) {
    ownerName = names.front();
  } else if (node.trigger) {
    // A made-up name is not passed down. Below "Menu", an unnamed button and an unnamed text
    // inside it become "Menu.button" and "Menu.text", and two such buttons share one name.
    names.push_back(ownerName + ".button");
  } else if (label && !label->text().empty()) {
    names.push_back(ownerName + ".text");
  }
  if (!names.empty()) widgets.push_back({&node, std::move(names), area, IsInView(area, clip)});
  // The node's own entry is stored before this, since a mask cuts off the children and not the
  // node itself.
  if (node.masksChildren) clip = clip.Intersection(area);
  for (int i = 0; i < node.childCount(); ++i) Collect(node.child(i), rootToCanvas, clip, ownerName, widgets);
}

void AppendLabels(const Node& node, std::string& text) {
  if (!IsShown(node)) return;
  if (const Text* label = VisibleLabel(node); label && !label->text().empty()) {
    text += (text.empty() ? "" : " ") + label->ShownText();
  }
  for (int i = 0; i < node.childCount(); ++i) AppendLabels(node.child(i), text);
}

// From the root down to the node.
std::vector<const Node*> Lineage(const Node* node) {
  std::vector<const Node*> lineage;
  for (; node; node = node->parent()) lineage.insert(lineage.begin(), node);
  return lineage;
}

// A node's own children do not count as covering it.
bool Covers(const Node& cover, const Node& node) {
  const auto coverLine = Lineage(&cover);
  const auto nodeLine = Lineage(&node);
  // Past this line both lineages share at least the root, so the node where they part has a
  // parent.
  if (coverLine.front() != nodeLine.front()) return true;
  const auto [coverBranch, nodeBranch] = std::ranges::mismatch(coverLine, nodeLine);
  if (coverBranch == coverLine.end() || nodeBranch == nodeLine.end()) return false;
  // For Canvas/Panel/Icon and Canvas/List/Row the lines part at Panel and List, and Icon covers
  // Row if Panel comes later among the children of Canvas.
  const std::vector<Node*> siblings = (*nodeBranch)->parent()->Children();
  return std::ranges::find(siblings, *coverBranch) > std::ranges::find(siblings, *nodeBranch);
}

bool IsMaskedAt(const Node& node, Vec2 point) {
  return std::ranges::any_of(Lineage(node.parent()), [&](const Node* ancestor) {
    return ancestor->masksChildren && !ancestor->WorldRect().Contains(point);
  });
}

}  // namespace

bool Widget::AnswersTo(const std::string& name) const {
  // The dot keeps matches to whole parts: "Shop.buyButton" answers to "buyButton" and
  // ".buyButton", but not to "Button".
  const std::string suffix = name.starts_with('.') ? name : "." + name;
  return std::ranges::any_of(names,
                             [&](const std::string& own) { return own == name || own.ends_with(suffix); });
}

Widget::Kind Widget::kind() const {
  if (node->trigger) return Kind::Button;
  return Label() ? Kind::Text : Kind::Object;
}

Rect Widget::Pixels() const {
  // Pixels run downwards, so the top edge, max.y, gives the smaller pixel y. With a canvas 100
  // high and 2 pixels per unit, (10, 20) to (30, 60) becomes (20, 80) to (60, 160).
  return {CanvasToPixels({area.min.x, area.max.y}), CanvasToPixels({area.max.x, area.min.y})};
}

const Text* Widget::Label() const {
  return VisibleLabel(*node);
}

std::string Widget::ShownText() const {
  if (Label()) return Label()->ShownText();
  std::string text;
  if (node->trigger) AppendLabels(*node, text);
  return text;
}

bool Widget::IsClipped() const {
  return Label() && !Label()->text().empty() && Label()->Layout().clipped();
}

bool Widget::IsReachable() const {
  const Engine& engine = Engine::current();
  const Vec2 centre = area.Center();
  if (!Rect{{}, engine.canvasSize()}.Contains(centre) || IsMaskedAt(*node, centre)) return false;
  const Hit hit = HitTest(engine.canvas(), centre);
  if (node->trigger) return hit.trigger == node->trigger;
  // A touch on a text inside a button lands on the button's trigger, which counts as reaching the
  // text.
  if (hit.trigger && hit.trigger == node->FindInParents<PointerTrigger>()) return true;
  return !hit.node || !Covers(*hit.node, *node);
}

std::string Widget::NameOfCover() const {
  const Node* cover = HitTest(Engine::current().canvas(), area.Center()).node;
  return cover ? NearestName(*cover) : "the play field";
}

std::string NearestName(const Node& node) {
  for (const Node* named = &node; named; named = named->parent()) {
    if (const auto names = OwnNames(*named); !names.empty()) return names.front();
  }
  return "an unnamed widget";
}

std::vector<Widget> ListWidgets() {
  const Engine& engine = Engine::current();
  const Rect screen{{}, engine.canvasSize()};
  std::vector<Widget> widgets;
  // The world goes first, which keeps the list running from back to front.
  Collect(engine.world(), engine.camera().WorldToCanvas(), screen, "World", widgets);
  Collect(engine.canvas(), {}, screen, "Canvas", widgets);
  return widgets;
}

Vec2 PixelsToCanvas(Vec2 pixels) {
  const Engine& engine = Engine::current();
  const Vec2 fromTop = pixels / engine.pixelsPerUnit();
  return {fromTop.x, engine.canvasSize().y - fromTop.y};
}

Vec2 CanvasToPixels(Vec2 point) {
  const Engine& engine = Engine::current();
  return Vec2{point.x, engine.canvasSize().y - point.y} * engine.pixelsPerUnit();
}

}  // namespace gorvik
