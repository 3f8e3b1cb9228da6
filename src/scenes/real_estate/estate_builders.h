#pragma once

#include "scenes/main/layers.h"

namespace gorvik {

inline constexpr float kEstateViewHeight = 508;

// The window on the clusters, and the templates of what stands in it.
void BuildEstateView(BuildingGameManager& estate, Node& window);
// The first visit, the notice of too early a visit, and the boost.
void BuildEstatePopups(OnPlayScene& scene);
// The lists of building rewards and of sale records, and the guides.
void BuildMilestones(OnPlayScene& scene);

}  // namespace gorvik
