#include "events/metal_collect_manager.h"

namespace gorvik {

// Not built yet.
void MetalCollectManager::SetGame() {}

void MetalCollectManager::OnPage() {}

}  // namespace gorvik
