/*
 * Sets the height on enabling: a parent of 800 and an anchored y of 100 give 500.
 */
#include "engine/widgets/scroll_rect_resizer.h"

namespace gorvik {

void ScrollRectResizer::OnEnable() {
  Node& target = *targetRectTransform;
  target.SetSize({target.size().x, target.parent()->size().y / 2 + target.anchoredPosition().y});
}

}  // namespace gorvik
