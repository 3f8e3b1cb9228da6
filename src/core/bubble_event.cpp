#include "core/bubble_event.h"

namespace gorvik {

// Not built yet.
void BubbleEvent::OnStart() {}

void BubbleEvent::CloseBubble() {}

void BubbleEvent::Cheat() {}

}  // namespace gorvik
