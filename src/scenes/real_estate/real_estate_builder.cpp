#include "research/building_game_manager.h"
#include "research/cluster_bonus_infinite_scroll.h"
#include "research/sell_price_infinite_scroll.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {

// Not built yet.
void BuildRealEstate(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.buildingGameManager = &AddManager<BuildingGameManager>(scene);
  hub.buildingGameManager->errorPopup = &Dummy(scene);
  hub.buildingGameManager->activatePopupIcon = &Dummy(scene);
  hub.clusterBonusInfiniteScroll = &AddManager<ClusterBonusInfiniteScroll>(scene);
  hub.bottomMenuManager->sellPriceInfiniteScroll = &AddManager<SellPriceInfiniteScroll>(scene);
}

}  // namespace gorvik
