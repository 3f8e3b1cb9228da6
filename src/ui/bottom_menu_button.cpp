#include "ui/bottom_menu_button.h"

namespace gorvik {

// Not built yet.
void BottomMenuButton::SetNotice() {}

}  // namespace gorvik
