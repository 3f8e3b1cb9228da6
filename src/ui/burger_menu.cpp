#include "ui/burger_menu.h"

namespace gorvik {

// Not built yet.
void BurgerMenu::Open() {}

void BurgerMenu::Exit() {}

void BurgerMenu::CallNotice() {}

}  // namespace gorvik
