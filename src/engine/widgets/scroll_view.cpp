/*
 * Moves a content node by drag, fling, wheel or direct call, within limits taken from the sizes of
 * content and view. Touch signals set the state, and LateUpdate either measures the speed of a
 * drag or lets the content coast. Both ways, and JumpTo, end in ReportMove, which compares with
 * the last reported position and notifies listeners.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/widgets/button.h"

namespace gorvik {
namespace {

// All per frame: the speed that a fling keeps, the speed it keeps past an end, and the way back from there.
constexpr float kGlide = 0.955f;
constexpr float kGlidePastEnd = 0.6f;
constexpr float kSpringBack = 0.22f;
// How much of a drag past an end the content follows.
constexpr float kRubber = 0.35f;
// In units per second, as velocity_ is.
constexpr float kRestingSpeed = 8;
constexpr float kWheelStep = 110;

// `from` may be the larger end. An empty range gives 0, so content that fits reads as top and
// left.
float Fraction(float value, float from, float to) {
  return from == to ? 0 : std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

void ScrollView::OnCreate() {
  node().masksChildren = true;
  content_ = &node().AddChild(Place::TopBar(0, 0).WithPivot({0.5f, 1}));

  auto& touch = node().Add<PointerTrigger>();
  touch.onPress.AddListener([this] { StopMovement(); });
  touch.onBeginDrag.AddListener([this] { dragging_ = true; });
  touch.onDrag.AddListener([this, &touch] { Drag(touch.pointer().delta); });
  touch.onEndDrag.AddListener([this] { dragging_ = false; });
  touch.onWheel.AddListener([this, &touch] {
    const float step = touch.pointer().wheelNotches * kWheelStep;
    JumpTo(content_->anchoredPosition() + (vertical ? Vec2{0, -step} : Vec2{step, 0}));
  });
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
  // No step follows while hidden, so an overshoot is taken back here instead of springing back.
  content_->SetAnchoredPosition(Clamped(content_->anchoredPosition()));
}

void ScrollView::SetContentHeight(float height) {
  content_->SetSize({content_->size().x, height});
}

// Content of 800 by 1000 in a view of 600 by 600 may move from -100 to 100 sideways, being
// centred, and from 0 to 400 in y.
Rect ScrollView::Limits() const {
  const Vec2 excess = content_->size() * content_->scale() - node().size();
  const float sideways = std::max(0.0f, excess.x / 2);
  return {{-sideways, 0}, {sideways, std::max(0.0f, excess.y)}};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
  const Rect limits = Limits();
  return {std::clamp(position.x, limits.min.x, limits.max.x),
          std::clamp(position.y, limits.min.y, limits.max.y)};
}

float ScrollView::VerticalPosition() const {
  return 1 - Fraction(content_->anchoredPosition().y, 0, Limits().max.y);
}

void ScrollView::SetVerticalPosition(float position) {
  JumpTo({content_->anchoredPosition().x, (1 - position) * Limits().max.y});
}

float ScrollView::HorizontalPosition() const {
  const Rect limits = Limits();
  // The ends are swapped because the content sits furthest right when its left edge is seen.
  return Fraction(content_->anchoredPosition().x, limits.max.x, limits.min.x);
}

void ScrollView::SetHorizontalPosition(float position) {
  const Rect limits = Limits();
  JumpTo({Lerp(limits.max.x, limits.min.x, position), content_->anchoredPosition().y});
}

void ScrollView::CenterOn(const Node& descendant) {
  // Brings the descendant's centre into the view's own space, where it can be compared with the
  // view's centre.
  const Vec2 seen = node().toWorld().Inverse().Apply(descendant.WorldRect().Center());
  JumpTo(content_->anchoredPosition() + AlongAxes(node().rect().Center() - seen));
}

void ScrollView::JumpTo(Vec2 position) {
  StopMovement();
  content_->SetAnchoredPosition(Clamped(position));
  ReportMove();
}

void ScrollView::Drag(Vec2 canvasDelta) {
  const Vec2 from = content_->anchoredPosition();
  const Vec2 to = from + AlongAxes(node().toWorld().Inverse().ApplyToVector(canvasDelta));
  // The overshoot is stored squeezed; this is where the content would be without the rubber.
  const Vec2 free = to + (from - Clamped(from)) * (1 / kRubber - 1);
  // With a limit of 400, a drag of 100 from there gives a free position of 500 and a stored one of
  // 435. The next drag turns 435 back into 500 first, so the squeeze does not build up.
  content_->SetAnchoredPosition(Lerp(Clamped(free), free, kRubber));
}

void ScrollView::Coast() {
  Vec2 position = content_->anchoredPosition() + velocity_ * kFrameTime;
  const Vec2 overshoot = position - Clamped(position);
  velocity_ =
      velocity_ * Vec2{overshoot.x == 0 ? kGlide : kGlidePastEnd, overshoot.y == 0 ? kGlide : kGlidePastEnd};
  // Stops only the fling; the way back from an overshoot goes on without speed.
  if (velocity_.Length() < kRestingSpeed) StopMovement();
  // Without speed, an overshoot of 100 shrinks to 78, then to about 61. Below half a unit it
  // snaps, as it would otherwise never quite arrive.
  position = overshoot.Length() < 0.5f ? Clamped(position) : position - overshoot * kSpringBack;
  content_->SetAnchoredPosition(position);
}

void ScrollView::LateUpdate() {
  if (dragging_) {
    // Blends in 40% of the latest frame's speed, so a fling follows the last few frames, and
    // holding still before letting go lets it die down. It needs reported_ as the previous frame
    // left it, so ReportMove comes after.
    velocity_ = Lerp(velocity_, (content_->anchoredPosition() - reported_) / kFrameTime, 0.4f);
  } else {
    Coast();
  }
  ReportMove();
}

void ScrollView::ReportMove() {
  if (content_->anchoredPosition() == reported_) return;
  // Updated before the listeners run, so one that scrolls to the same place again does not loop.
  reported_ = content_->anchoredPosition();
  onValueChanged.Invoke();
}

}  // namespace gorvik
