#include "scenes/builders.h"
#include "scenes/main/dummy.h"
#include "ui/battery_save_mode_manager.h"
#include "ui/bottom_menu_button.h"
#include "ui/bottom_menu_manager.h"
#include "ui/burger_menu.h"
#include "ui/info_manager.h"

namespace gorvik {

// Not built yet.
void BuildMenus(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.batterySaveModeManager = &AddManager<BatterySaveModeManager>(scene);
  BottomMenuManager& menu = *hub.bottomMenuManager;
  auto addTab = [&scene] {
    auto& tab = AddManager<BottomMenuButton>(scene);
    tab.myBtn = tab.enableSign = &Dummy<Button>(scene);
    tab.unableSign = tab.noticeIcon = &Dummy(scene);
    return &tab;
  };
  for (int page = 0; page <= BottomMenuManager::kSkillPage; ++page)
    menu.bottomMenuButtons.push_back(addTab());
  menu.techBottomBtn = addTab();
  menu.info = &Dummy<InfoManager>(scene);
  menu.burgerMenu = &AddManager<BurgerMenu>(scene);
  menu.techPage = menu.grayback = menu.sellPriceNotice = hub.labUI = &Dummy(scene);
  hub.challengePopup = hub.challengeFeverErrorPopup = &Dummy(scene);
  hub.challengePopupText = &Dummy<Text>(scene);
  BuildLevelUpReward(scene, Dummy(scene));
}

}  // namespace gorvik
