#include "research/tech_tree_manager.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"

namespace gorvik {

// Not built yet.
void BuildResearch(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.techTreeManager = &AddManager<TechTreeManager>(scene);
}

}  // namespace gorvik
