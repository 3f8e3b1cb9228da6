#include "scenes/builders.h"
#include "scenes/main/dummy.h"
#include "shop/gatcha_manager.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {

// Not built yet.
void BuildGacha(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.gachaManager = &AddManager<GatchaManager>(scene);
  hub.bottomMenuManager->gachaBtn = &Dummy<Button>(scene);
}

}  // namespace gorvik
