#include "engine/drawing/graphic.h"
#include "events/challenge_mode_manager.h"
#include "scenes/builders.h"
#include "scenes/challenge/challenge_pieces.h"

namespace gorvik {

void BuildChallenge(OnPlayScene& scene) {
  auto& challenge = AddManager<ChallengeModeManager>(scene);
  scene.hub.challengeMode = &challenge;

  const Hud& hud = scene.hud;
  challenge.topStatusUI = &hud.topBar.Add<CanvasGroup>();
  challenge.pressUI = &hud.pressButton.Add<CanvasGroup>();
  for (Node* part :
       {&hud.topLeft, &hud.topRight, &hud.tabBar, &hud.feverButton, &hud.sellButton, &hud.bestSale}) {
    challenge.mainUI.push_back(&part->Add<CanvasGroup>());
  }
  BuildChallengeHud(scene, challenge);
  BuildChallengePages(scene, challenge);
}

}  // namespace gorvik
