#include "ui/battery_save_mode_manager.h"

namespace gorvik {

// Not built yet.
void BatterySaveModeManager::AddToTally(double) {}

}  // namespace gorvik
