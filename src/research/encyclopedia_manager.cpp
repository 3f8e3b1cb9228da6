#include "research/encyclopedia_manager.h"

namespace gorvik {

// Not built yet.
void EncyclopediaManager::PageNoticeCheck() {}

void EncyclopediaManager::UpdateAllPage() {}

void EncyclopediaManager::OpenPage() {}

}  // namespace gorvik
