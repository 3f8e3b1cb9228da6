#include "research/cluster_bonus_infinite_scroll.h"

namespace gorvik {

// Not built yet.
void ClusterBonusInfiniteScroll::Init() {}

void ClusterBonusInfiniteScroll::CheckNotice() {}

}  // namespace gorvik
