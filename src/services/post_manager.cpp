#include "services/post_manager.h"

namespace gorvik {

// Not built yet.
void PostManager::OpenPage() {}

void PostManager::ReturnAllPostBoxes() {}

}  // namespace gorvik
