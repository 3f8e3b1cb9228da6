/*
 * Turns touches, keys and whole gestures into engine input, and finds what to touch by name or by
 * label. Points arrive in window pixels and become canvas coordinates just before they reach the
 * input. Down, Move and Up each advance the game by a step, so Hold, Slide and Drag are built from
 * them. ScrollTo and ScrollUntil repeat DragList, testing their goal again before each drag.
 */
#include <algorithm>
#include <stdexcept>

#include "dev/driver.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/widgets/scroll_view.h"

namespace gorvik {
namespace {

// How much of a list's view one drag crosses, from its middle outwards.
constexpr float kDragReach = 0.45f;
constexpr double kListDragTime = 0.1;
// Long enough for a list to forget the finger's speed.
constexpr double kRestBeforeLifting = 0.3;

// The search starts at the parent, so a list is not taken for the one around itself. A node
// without a parent has none.
ScrollView* ListAround(const Node& node) {
  return node.parent() ? node.parent()->FindInParents<ScrollView>() : nullptr;
}

// Searches depth first, the node itself before its children, and skips inactive branches so that a
// hidden list is not found.
ScrollView* ListWithin(const Node& node) {
  if (!node.activeSelf()) return nullptr;
  ScrollView* list = node.Find<ScrollView>();
  for (int i = 0; !list && i < node.childCount(); ++i) list = ListWithin(node.child(i));
  return list;
}

}  // namespace

void Driver::Down(int finger, Vec2 point) {
  engine().input.FingerDown(finger, PixelsToCanvas(point));
  Step();
}

void Driver::Move(int finger, Vec2 point) {
  engine().input.FingerMove(finger, PixelsToCanvas(point));
  Step();
}

void Driver::Up(int finger, Vec2 point) {
  engine().input.FingerUp(finger, PixelsToCanvas(point));
  Step();
}

void Driver::Click(Vec2 point) {
  // Press and release fall into the same step, whereas Hold lets steps pass between them.
  engine().input.FingerDown(0, PixelsToCanvas(point));
  engine().input.FingerUp(0, PixelsToCanvas(point));
  Step();
}

void Driver::PressKey(Key key) {
  engine().input.PressKey(key);
  Step();
}

void Driver::Type(const std::string& text) {
  engine().input.Type(text);
  Step();
}

Vec2 Driver::PointToTouch(const std::string& name) const {
  if (const auto widget = FindReachable(name)) return widget->Pixels().Center();
  throw std::runtime_error(name + " is out of reach: the touch would go to " + Find(name).NameOfCover());
}

void Driver::Hold(Vec2 point, double seconds) {
  Down(0, point);
  Wait(seconds);
  Up(0, point);
}

void Driver::TapText(const std::string& text) {
  for (const Widget& widget : Screen()) {
    if (widget.Label() && widget.ShownText() == text && widget.IsReachable()) {
      return Tap(widget.Pixels().Center());
    }
  }
  throw std::runtime_error("no label within reach reads \"" + text + "\"");
}

void Driver::Slide(Vec2 from, Vec2 to, double seconds) {
  // At least one frame is played, so even a slide of zero seconds moves the finger. The last frame
  // has the fraction 1 and ends exactly on the target, where the finger stays down until the
  // caller lifts it.
  const int frames = std::max(1, ToInt(seconds * kFramesPerSecond));
  Down(0, from);
  for (int frame = 1; frame <= frames; ++frame) {
    Move(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Slide(from, to, seconds);
  Up(0, to);
}

void Driver::DragList(const Node& view, Vec2 canvasDelta) {
  // Only the part of the view on the canvas counts, so the drag starts at a point that is on
  // screen.
  const Rect area = view.WorldRect().Intersection({{}, engine().canvasSize()});
  const Vec2 reach = area.Size() * kDragReach;
  // With 400 units of visible height the reach is 180, so a wish for 1000 moves 180 and the caller
  // has to drag again.
  const Vec2 delta{std::clamp(canvasDelta.x, -reach.x, reach.x),
                   std::clamp(canvasDelta.y, -reach.y, reach.y)};
  const Vec2 end = CanvasToPixels(area.Center() + delta);
  Slide(CanvasToPixels(area.Center()), end, kListDragTime);
  Wait(kRestBeforeLifting);
  Up(0, end);
}

void Driver::ScrollTo(const std::string& name) {
  for (int drags = 0; !IsReachable(name); ++drags) {
    // The widgets are listed anew in each round, because the last drag has moved them.
    const std::vector<Widget> widgets = ListWidgets();
    const auto target = std::ranges::find_if(
        widgets, [&](const Widget& widget) { return widget.AnswersTo(name) && ListAround(*widget.node); });
    if (target == widgets.end()) throw std::runtime_error(name + " is in no visible list");
    const Node& view = ListAround(*target->node)->node();
    // This is the way from the target to the middle of the view: centres at 500 and 200 ask for a
    // drag of 300.
    const Vec2 offset = view.WorldRect().Center() - target->area.Center();
    // The limit is tested after the reach, so the last permitted drag can still succeed.
    if (drags == kMostDrags) throw std::runtime_error("scrolling does not bring " + name + " within reach");
    DragList(view, offset);
  }
}

void Driver::ScrollUntil(const std::string& list, const std::function<bool()>& found) {
  const Node& named = *Find(list).node;
  // The name may belong to something that holds a list or to something inside one; a list within
  // wins.
  const ScrollView* view = ListWithin(named) ? ListWithin(named) : ListAround(named);
  if (!view) throw std::runtime_error(list + " is no list");
  // The first pass drags until the vertical position is 0, the second until it is 1, so the list
  // is covered wherever it stood.
  for (const float direction : {1.0f, -1.0f}) {
    for (int drags = 0; drags < kMostDrags; ++drags) {
      if (found()) return;
      const float left = direction > 0 ? view->VerticalPosition() : 1 - view->VerticalPosition();
      if (left <= 0) break;
      // A whole view height is asked for, but DragList cuts it to less than half, so neighbouring
      // stops overlap and no entry is jumped over.
      DragList(view->node(), {0, direction * view->node().size().y});
    }
  }
  throw std::runtime_error("scrolled through " + list + " in vain");
}

}  // namespace gorvik
