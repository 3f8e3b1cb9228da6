#include "engine/drawing/text.h"
#include "events/metal_collect_manager.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"

namespace gorvik {

// Not built yet.
void BuildMetalCollect(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.metalCollectManager = &AddManager<MetalCollectManager>(scene);
  hub.metalCollectManager->rechargerTimer = &Dummy<Text>(scene);
}

}  // namespace gorvik
