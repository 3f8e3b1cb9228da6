#include "events/challenge_mode_manager.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"

namespace gorvik {

// Not built yet.
void BuildChallenge(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.challengeMode = &AddManager<ChallengeModeManager>(scene);
  hub.challengeMode->giveupPage = &Dummy(scene);
}

}  // namespace gorvik
