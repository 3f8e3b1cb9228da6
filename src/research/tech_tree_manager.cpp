#include "research/tech_tree_manager.h"

namespace gorvik {

// Not built yet.
void TechTreeManager::UpdateLines() {}

void TechTreeManager::OnPage() {}

}  // namespace gorvik
