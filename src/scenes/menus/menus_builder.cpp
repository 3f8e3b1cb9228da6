/*
 * Fills in the play scene's BottomMenuManager: the guardian, its view and a hidden cover over the
 * pages come first, then the tab bar, pages, tech hub and side menu.
 */
#include "engine/rig.h"
#include "scenes/kit/guardian.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/menu_builders.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {

void BuildMenus(OnPlayScene& scene) {
  BottomMenuManager& menu = *scene.hub.bottomMenuManager;
  BIND(menu, guardian, kit::Guardian(scene.hud.guardian, Place::Fill()));
  BIND(menu, grayback, kit::Hidden(kit::Cover(scene.pages, 0.3f)));
  menu.guardianView = &menu.node().Add<GuardianView>(*menu.guardian);
  BuildTabBar(scene);
  BuildBottomPages(scene);
  BuildTechHub(scene);
  BuildSideMenu(scene);
}

}  // namespace gorvik
