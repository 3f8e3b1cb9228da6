/*
 * Creates the challenge mode's manager, gives it a CanvasGroup on each part of the main screen
 * that it has to control as a whole, and then has the button, the play display and the pages built
 * around it.
 */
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
  challenge.topLeft = &hud.topLeft.Add<CanvasGroup>();
  challenge.topRight = &hud.topRight.Add<CanvasGroup>();
  challenge.bottomUI = &hud.tabBar.Add<CanvasGroup>();
  challenge.sellBtn = &hud.sellButton.Add<CanvasGroup>();
  challenge.bonusWeight = &hud.bestSale.Add<CanvasGroup>();
  challenge.feverUI = &hud.feverButton.Add<CanvasGroup>();
  // The button's builder also needs the hub's bottomMenuManager, which must exist by now.
  BuildChallengeButton(scene, challenge);
  BuildChallengeHud(scene, challenge);
  BuildChallengePages(scene, challenge);
}

}  // namespace gorvik
