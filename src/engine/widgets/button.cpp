/*
 * Keeps a trigger's state and tells its listeners of changes; Input, a friend, drives the private
 * methods.
 */
#include "engine/widgets/button.h"

namespace gorvik {

void PointerTrigger::RemoveAllListeners() {
  for (Signal* signal :
       {&onPress, &onRelease, &onClick, &onEnter, &onBeginDrag, &onDrag, &onEndDrag, &onWheel}) {
    signal->RemoveAllListeners();
  }
}

void PointerTrigger::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  onLookChanged.Invoke();
}

void PointerTrigger::SetPressed(bool pressed) {
  pressed_ = pressed;
  onLookChanged.Invoke();
}

// Stores the pointer first, since listeners take no arguments and read it through pointer().
void PointerTrigger::Raise(const Signal& signal, const Pointer& pointer) {
  pointer_ = pointer;
  signal.Invoke();
}

}  // namespace gorvik
