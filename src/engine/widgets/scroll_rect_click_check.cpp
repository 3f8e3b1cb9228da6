/*
 * Mirrors a drag's begin and end in a flag, through the trigger that its node must already have.
 */
#include "engine/widgets/scroll_rect_click_check.h"

#include "engine/widgets/button.h"

namespace gorvik {

void ScrollRectClickCheck::OnCreate() {
  PointerTrigger& touch = *node().trigger;
  touch.onBeginDrag.AddListener([this] { isScrolling = true; });
  touch.onEndDrag.AddListener([this] { isScrolling = false; });
}

}  // namespace gorvik
