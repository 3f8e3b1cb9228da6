#include "research/encyclopedia_manager.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"

namespace gorvik {

// Not built yet.
void BuildCollectionBook(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.encyclopediaManager = &AddManager<EncyclopediaManager>(scene);
}

}  // namespace gorvik
