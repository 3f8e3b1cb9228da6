#include "engine/rig.h"
#include "scenes/kit/guardian.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/menu_builders.h"
#include "ui/battery_save_mode_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/info_manager.h"

namespace gorvik {

void BuildMenus(OnPlayScene& scene) {
  BottomMenuManager& menu = *scene.hub.bottomMenuManager;
  BIND(menu, guardian, kit::Guardian(scene.hud.guardian, Place::Fill()));
  BIND(menu, grayback, kit::Hidden(kit::Cover(scene.pages, 0.3f)));
  BuildTabBar(scene);
  BuildBottomPages(scene);
  BuildTechHub(scene);
  BuildSideMenu(scene);
  BuildChallengeButton(scene);

  // Not built yet.
  scene.hub.batterySaveModeManager = &AddManager<BatterySaveModeManager>(scene);
  const kit::PopupView status = kit::Popup(scene.pages, "", {656, 230});
  menu.info = &status.root.Add<InfoManager>();
  status.close->onClick.AddListener([&menu] { menu.info->ExitPage(); });
  BuildLevelUpReward(scene, kit::Group(status.body, Place::Sized(600, 150)));
}

}  // namespace gorvik
