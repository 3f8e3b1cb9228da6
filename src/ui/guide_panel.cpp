/*
 * Open registers Close with the hub, and Close pops the back stack again.
 */
#include "ui/guide_panel.h"

#include "ui/menu_support.h"

namespace gorvik {

void GuidePanel::Open() {
  PlayClick();
  SetActive(true);
  Hub().SetUIBoolean([this] { Close(); });
}

void GuidePanel::Close() {
  PlayClick();
  SetActive(false);
  Hub().PopBackStack();
}

}  // namespace gorvik
