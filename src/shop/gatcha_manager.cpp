#include "shop/gatcha_manager.h"

namespace gorvik {

// Not built yet.
void GatchaManager::OnPage() {}

void GatchaManager::UpdateAllButtons() {}

void GatchaManager::SetNotice() {}

void GatchaManager::SetGachaTimer() {}

}  // namespace gorvik
