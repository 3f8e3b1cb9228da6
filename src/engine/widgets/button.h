#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace gorvik {

// What a trigger's listeners may want to know about the touch that they are hearing of, in canvas units.
struct Pointer {
  Vec2 position;
  // Since the last event of the drag.
  Vec2 delta;
  float wheelNotches = 0;
};

// Takes the touches in the rectangle of its node. A tap is press, release, then click. The release goes to
// the trigger that was pressed, wherever the finger is. A drag goes to the nearest trigger that listens to
// onDrag; when it begins, the pressed trigger is released and gets no click.
class PointerTrigger : public Component {
 public:
  Signal onPress;
  Signal onRelease;
  Signal onClick;
  // A finger that is down arrives over the trigger.
  Signal onEnter;
  Signal onBeginDrag;
  Signal onDrag;
  Signal onEndDrag;
  Signal onWheel;
  // For the builder alone: `pressed` or `interactable` has changed.
  Signal onLookChanged;

  // Clears every signal but onLookChanged.
  void RemoveAllListeners();
  // A trigger that is not interactable still takes touches, and does nothing with them.
  void SetInteractable(bool interactable);
  bool interactable() const { return interactable_; }
  bool pressed() const { return pressed_; }
  const Pointer& pointer() const { return pointer_; }

  void OnCreate() override { node().trigger = this; }

 private:
  friend class Input;

  void SetPressed(bool pressed);
  void Raise(const Signal& signal, const Pointer& pointer);

  bool interactable_ = true;
  bool pressed_ = false;
  Pointer pointer_;
};

// A trigger that is there to be clicked.
class Button : public PointerTrigger {};

}  // namespace gorvik
