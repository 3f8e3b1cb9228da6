#include "ui/info_manager.h"

namespace gorvik {

// Not built yet.
void InfoManager::SetStatus() {}

void InfoManager::ExitPage() {}

}  // namespace gorvik
