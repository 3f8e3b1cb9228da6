#pragma once

#include "scenes/builders.h"

namespace gorvik {

class BottomMenuPage;

// Makes `node` the menu's page of that number.
BottomMenuPage& AddMenuPage(BottomMenuManager& menu, Node& node, int num);

// The pieces of BuildMenus.
void BuildTabBar(OnPlayScene& scene);
void BuildBottomPages(OnPlayScene& scene);
void BuildTechHub(OnPlayScene& scene);
void BuildSideMenu(OnPlayScene& scene);

}  // namespace gorvik
