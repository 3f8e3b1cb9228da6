#include "research/encyclopedia_manager.h"

namespace gorvik {

// Not built yet.
void EncyclopediaManager::PageNoticeCheck() {}

void EncyclopediaManager::UpdateAllPage() {}

}  // namespace gorvik
