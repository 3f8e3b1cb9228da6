#include "progression/collect_recharger.h"

namespace gorvik {

// Not built yet.
void CollectRecharger::OnStart() {}

void CollectRecharger::GetBackgroundBonus(float) {}

}  // namespace gorvik
