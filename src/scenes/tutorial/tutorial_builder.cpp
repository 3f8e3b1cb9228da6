#include "scenes/builders.h"
#include "scenes/main/dummy.h"
#include "tutorial/tutorial_manager.h"

namespace gorvik {

// Not built yet.
void BuildTutorial(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.tutorialManager = &AddManager<TutorialManager>(scene);
  hub.tutorialManager->lockedPopup = &Dummy(scene);
  hub.tutorialManager->bonusText = &Dummy(scene);
  hub.tutorialManager->questClickEffect = &Dummy(scene);
  hub.tutorialManager->touchStopper = &Dummy(scene);
  hub.tutorialManager->swipeEffect_Collect = &Dummy(scene);
  hub.startCutScene = &Dummy(scene);
}

}  // namespace gorvik
