#include "scenes/builders.h"
#include "scenes/main/dummy.h"
#include "shop/item_shop_manager.h"

namespace gorvik {

// Not built yet.
void BuildShop(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.itemShopManager = &AddManager<ItemShopManager>(scene);
}

}  // namespace gorvik
