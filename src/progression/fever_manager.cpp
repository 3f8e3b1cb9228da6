#include "progression/fever_manager.h"

namespace gorvik {

// Not built yet.
void FeverManager::CallEffect(const Node&) {}

}  // namespace gorvik
