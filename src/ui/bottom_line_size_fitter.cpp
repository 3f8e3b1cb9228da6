/*
 * Shares out the bar's width plus 2 units per tab: four tabs on a bar 400 wide get 102 each.
 */
#include "ui/bottom_line_size_fitter.h"

#include "engine/node.h"
#include "engine/ui.h"
#include "ui/bottom_menu_button.h"

namespace gorvik {

void BottomLineSizeFitter::OnStart() {
  // Without tabs the width would be divided by zero.
  if (buttons.empty()) return;
  const auto count = static_cast<float>(buttons.size());
  const float width = (node().size().x + 2 * count) / count;
  for (const BottomMenuButton* tab : buttons) {
    Node& button = tab->myBtn->node();
    button.SetSize({width, button.size().y});
  }
}

}  // namespace gorvik
