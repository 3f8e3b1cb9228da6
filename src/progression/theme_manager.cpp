#include "progression/theme_manager.h"

namespace gorvik {

// Not built yet.
void ThemeManager::SizeCheckerSet() {}

void ThemeManager::ThemeChanger(int, int, bool) {}

ThemeObject* ThemeManager::ReturnThemeObject(int) const {
  return nullptr;
}

}  // namespace gorvik
