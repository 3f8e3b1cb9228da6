#include "scenes/builders.h"
#include "scenes/main/dummy.h"
#include "services/post_manager.h"

namespace gorvik {

// Not built yet.
void BuildMail(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.postManager = &AddManager<PostManager>(scene);
}

}  // namespace gorvik
