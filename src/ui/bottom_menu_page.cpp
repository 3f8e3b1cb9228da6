/*
 * Switches a page between its own list and its sub-pages, and sets the sub-tabs' dots.
 */
#include "ui/bottom_menu_page.h"

#include <algorithm>

#include "engine/drawing/graphic.h"

namespace gorvik {

void BottomMenuPage::LateUpdate() {
  if (brotherPages.empty()) return;
  ownContent->alpha = std::ranges::any_of(brotherPages, &BottomMenuPage::activeSelf) ? 0 : 1;
}

void BottomMenuPage::ShowBrother(const BottomMenuPage* brother) const {
  // The base page itself matches no brother, so passing it hides them all and LateUpdate brings
  // its own list back.
  for (const BottomMenuPage* page : brotherPages) page->SetActive(page == brother);
}

void BottomMenuPage::SetItem(int subTab, bool lit) const {
  for (const std::vector<Node*>& dots : items) dots[subTab]->SetActive(lit);
}

}  // namespace gorvik
