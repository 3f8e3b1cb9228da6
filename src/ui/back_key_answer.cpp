/*
 * Keeps a popup on the hub's list while it is enabled, and tells from the depth of the back stack
 * whether the popup has added an action of its own.
 */
#include "ui/back_key_answer.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/drawing/graphic.h"
#include "engine/node.h"
#include "engine/widgets/button.h"

namespace gorvik {

// A popup may also be shown where there is no hub, as the kit's own samples are.
void BackKeyAnswer::OnEnable() {
  if (GameManager::instance == nullptr) return;
  // The depth from before the frame lets an action pushed just ahead of this call count as the
  // popup's own: 2 then and 3 now means it has one.
  stackDepth_ = Hub().StackDepthBeforeThisFrame();
  Hub().shownPopups.push_back(this);
}

void BackKeyAnswer::OnDisable() {
  if (GameManager::instance != nullptr) std::erase(Hub().shownPopups, this);
}

bool BackKeyAnswer::OwnsNoBackAction() const {
  return Hub().uiStack.size() <= stackDepth_;
}

bool BackKeyAnswer::IsShowing() const {
  for (const Node* node = &this->node(); node != nullptr; node = node->parent()) {
    if (node->group != nullptr && (node->group->alpha <= 0 || !node->group->takesTouches)) return false;
  }
  return true;
}

void BackKeyAnswer::Answer() const {
  if (button != nullptr && button->interactable() && button->activeInHierarchy()) button->onClick.Invoke();
}

}  // namespace gorvik
