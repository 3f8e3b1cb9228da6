/*
 * Turns queued finger, wheel and key reports into touches and widget signals, once per frame.
 * BeginFrame clears what belonged to the last frame, then handles the events in the order they
 * came. Down ties a finger to its widgets in a Grip, Move may turn the press into a drag, and Up
 * ends both and decides on a click. Each grip has one touch that has not ended, which Move and Up
 * rely on. TouchFollower reads the resulting touches by serial and frame number.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/drawing/graphic.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"

namespace gorvik {
namespace {

// How far a finger may wander, in canvas units, before its tap becomes a drag.
constexpr float kDragThreshold = 14;

// The point is taken back into the node's own frame. A node scaled to nothing is refused first,
// since its inverse would map every point to the origin, which may well lie inside the rectangle.
bool Covers(const Node& node, Vec2 point) {
  const Vec2 scale = node.toWorld().Scale();
  return scale.x * scale.y > 0 && node.rect().Contains(node.toWorld().Inverse().Apply(point));
}

bool HasTrigger(const Node& node) {
  return node.trigger != nullptr && node.trigger->enabled();
}

// An enabled trigger outranks the touch rule of the graphic on the same node.
TouchRule RuleOf(const Node& node) {
  if (HasTrigger(node)) return TouchRule::Take;
  return node.graphic != nullptr && node.graphic->enabled() ? node.graphic->touchRule : TouchRule::Ignore;
}

// Searches against the order of drawing: the last child first, the node itself after its children.
// A mask refuses points outside it for its whole subtree.
Node* Topmost(Node& node, Vec2 point) {
  if (!node.activeSelf()) return nullptr;
  if (node.group != nullptr && (node.group->alpha <= 0 || !node.group->takesTouches)) return nullptr;
  if (node.masksChildren && !Covers(node, point)) return nullptr;
  for (int i = node.childCount() - 1; i >= 0; --i) {
    if (Node* hit = Topmost(node.child(i), point)) return hit;
  }
  return RuleOf(node) != TouchRule::Ignore && Covers(node, point) ? &node : nullptr;
}

// Triggers that are disabled or have no listener for this signal are passed over, so a wheel
// turned over a button can still reach the list around it.
PointerTrigger* NearestListener(Node* node, Signal PointerTrigger::*signal) {
  for (; node != nullptr; node = node->parent()) {
    if (HasTrigger(*node) && (node->trigger->*signal).HasListeners()) return node->trigger;
  }
  return nullptr;
}

}  // namespace

Hit HitTest(Node& canvas, Vec2 point) {
  Hit hit{Topmost(canvas, point)};
  // A touch on a plain image inside a button climbs to the button's trigger. A node that blocks
  // ends the climb, and the hit then has a node but no trigger.
  for (Node* node = hit.node; node != nullptr && RuleOf(*node) != TouchRule::Block; node = node->parent()) {
    if (HasTrigger(*node)) return {hit.node, node->trigger};
  }
  return hit;
}

Input& Input::current() {
  return Engine::current().input;
}

bool Input::KeyDown(Key key) const {
  return std::ranges::find(keys_, key) != keys_.end();
}

void Input::BeginFrame(Node& canvas) {
  ++frame_;
  std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : touches_) {
    touch.began = false;
    touch.delta = {};
  }
  // Taking the queues leaves them empty, so a key or typed text lasts for one frame.
  keys_ = std::exchange(queuedKeys_, {});
  typedText_ = std::exchange(queuedText_, {});

  // The queue is emptied before the loop, so events that a handler queues wait for the next frame.
  for (const Event& event : std::exchange(queue_, {})) {
    switch (event.kind) {
      case Event::Kind::Down: Down(canvas, event); break;
      case Event::Kind::Move: Move(canvas, event); break;
      case Event::Kind::Up:
        // The place of lifting counts as a last move, so it can still start a drag and rule out
        // the click.
        Move(canvas, event);
        Up(canvas, event.finger, true);
        break;
      case Event::Kind::Wheel:
        if (auto* trigger = NearestListener(Topmost(canvas, event.position), &PointerTrigger::onWheel)) {
          trigger->Raise(trigger->onWheel, {event.position, {}, event.notches});
        }
        break;
      // Each Up removes its grip, which ends the loop.
      case Event::Kind::Cancel:
        while (!grips_.empty()) Up(canvas, grips_.back().finger, false);
        break;
    }
  }
}

void Input::Down(Node& canvas, const Event& event) {
  // If the finger is still held from before, that hold ends without a click.
  Up(canvas, event.finger, false);
  const Hit hit = HitTest(canvas, event.position);
  if (grips_.empty()) pointerPosition_ = event.position;
  touches_.push_back({event.finger, event.position, {}, true, false, hit.node != nullptr, ++lastSerial_});

  // A widget belongs to the first finger on it.
  const auto unclaimed = [this](PointerTrigger* trigger, Ref<PointerTrigger> Grip::*role) {
    const auto holds = [&](const Grip& grip) { return (grip.*role).get() == trigger; };
    return std::ranges::any_of(grips_, holds) ? nullptr : trigger;
  };
  PointerTrigger* pressed = unclaimed(hit.trigger, &Grip::pressed);
  // A trigger that can't be used is not pressed, yet the grip below records it as hovered, so the
  // first move on it raises no onEnter.
  if (pressed != nullptr && !pressed->interactable()) pressed = nullptr;
  PointerTrigger* draggable = unclaimed(NearestListener(hit.node, &PointerTrigger::onDrag), &Grip::draggable);
  grips_.push_back({event.finger, event.position, event.position, pressed, hit.trigger, draggable});
  if (pressed != nullptr) {
    pressed->SetPressed(true);
    pressed->Raise(pressed->onPress, {event.position});
  }
}

void Input::Move(Node& canvas, const Event& event) {
  Grip* grip = FindGrip(event.finger);
  if (grip == nullptr || grip->position == event.position) return;
  Pointer pointer{event.position, event.position - grip->position};
  grip->position = event.position;
  Touch& touch = *FindTouch(event.finger);
  touch.position = event.position;
  touch.delta += pointer.delta;
  // Only the finger held longest moves the pointer.
  if (grip == &grips_.front()) pointerPosition_ = event.position;

  PointerTrigger* draggable = grip->draggable.get();
  if (draggable != nullptr && draggable->activeInHierarchy()) {
    if (!grip->dragging && (event.position - grip->start).Length() > kDragThreshold) {
      grip->dragging = true;
      // The drag starts with the whole way since the touch came down. Two moves of 10 units in one
      // direction give nothing at first, then onBeginDrag and onDrag with a delta of 20.
      pointer.delta = event.position - grip->start;
      // Emptying the press here means that Up finds nothing to click once a drag has begun.
      if (const Ref<PointerTrigger> pressed = std::exchange(grip->pressed, {})) {
        pressed->SetPressed(false);
        pressed->Raise(pressed->onRelease, pointer);
      }
      draggable->Raise(draggable->onBeginDrag, pointer);
    }
    if (grip->dragging) draggable->Raise(draggable->onDrag, pointer);
  }
  Hover(*grip, HitTest(canvas, event.position).trigger);
}

void Input::Up(Node& canvas, int finger, bool mayClick) {
  const Grip* held = FindGrip(finger);
  if (held == nullptr) return;
  // A copy, because the grip is erased before any signal is raised.
  const Grip grip = *held;
  std::erase_if(grips_, [finger](const Grip& other) { return other.finger == finger; });
  FindTouch(finger)->ended = true;

  const Pointer pointer{grip.position};
  if (grip.dragging && grip.draggable) grip.draggable->Raise(grip.draggable->onEndDrag, pointer);
  PointerTrigger* pressed = grip.pressed.get();
  if (pressed == nullptr) return;
  // Tested before onRelease, whose listeners may change what lies under the finger. Whether the
  // widget is still usable is asked again afterwards.
  const bool clicks = mayClick && HitTest(canvas, grip.position).trigger == pressed;
  pressed->SetPressed(false);
  pressed->Raise(pressed->onRelease, pointer);
  if (clicks && pressed->interactable() && pressed->activeInHierarchy())
    pressed->Raise(pressed->onClick, pointer);
}

void Input::Hover(Grip& grip, PointerTrigger* trigger) {
  if (trigger == grip.hovered.get()) return;
  // Leaving for empty space is recorded too, so coming back raises onEnter again.
  grip.hovered = trigger;
  if (trigger != nullptr && trigger->interactable()) trigger->Raise(trigger->onEnter, {grip.position});
}

Input::Grip* Input::FindGrip(int finger) {
  const auto grip = std::ranges::find(grips_, finger, &Grip::finger);
  return grip != grips_.end() ? &*grip : nullptr;
}

Touch* Input::FindTouch(int finger) {
  // A finger that lifts and comes down again within one frame is listed twice; only the touch that
  // has not ended is wanted.
  const auto touch =
      std::ranges::find_if(touches_, [finger](const Touch& t) { return t.finger == finger && !t.ended; });
  return touch != touches_.end() ? &*touch : nullptr;
}

const Touch* TouchFollower::Follow() {
  const Input& input = Input::current();
  // True if the last call was in this frame or the one before: after a call in frame 7, one in
  // frame 9 drops the touch.
  const bool seenSince = input.frame() - lastFrame_ <= 1;
  lastFrame_ = input.frame();
  if (input.touches().empty()) {
    // Serials start at 1, so 0 matches no touch.
    serial_ = 0;
    return nullptr;
  }
  // When the first finger lifts, the next one moves to the front, but its serial differs and it is
  // not taken up midway.
  const Touch& touch = input.touches().front();
  if (touch.began && touch.serial > lastIgnored_) {
    serial_ = touch.serial;
    start_ = touch.position;
  } else if (!seenSince || touch.serial != serial_) {
    serial_ = 0;
    return nullptr;
  }
  return &touch;
}

void TouchFollower::LetGo() {
  serial_ = 0;
  // Serials only rise, so touches that come down later still count.
  for (const Touch& touch : Input::current().touches()) lastIgnored_ = std::max(lastIgnored_, touch.serial);
}

}  // namespace gorvik
