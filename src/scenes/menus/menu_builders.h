#pragma once

#include "scenes/builders.h"

namespace gorvik {

// The pieces of BuildMenus.
void BuildTabBar(OnPlayScene& scene);
void BuildBottomPages(OnPlayScene& scene);
void BuildTechHub(OnPlayScene& scene);
void BuildSideMenu(OnPlayScene& scene);
void BuildChallengeButton(OnPlayScene& scene);

}  // namespace gorvik
