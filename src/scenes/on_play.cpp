/*
 * Fills the play scene by passing one OnPlayScene, made by BuildFrame, through the builders in
 * turn.
 */
#include "scenes/builders.h"
#include "scenes/scenes.h"
#include "scenes/services/service_screen.h"

namespace gorvik {

void BuildOnPlay(Scene roots) {
  OnPlayScene scene = BuildFrame(roots.world, roots.canvas);
  BuildStartUp(scene);
  BuildTopBar(scene);
  RegisterRewardTemplates();
  BuildWorld(scene);
  BuildPlayControls(scene);
  BuildMenus(scene);
  BuildStatusPage(scene);
  BuildBoosts(scene);
  BuildOptions(scene);
  BuildMail(scene);
  BuildDailyProgress(scene);
  BuildOfflineIncome(scene);
  // Needs hub.gemEffect, so the step that sets it has to stay above this one. Other builders lean
  // on the hub in the same way, so check what they read before moving a call.
  BuildNewspaper(scene);
  BuildResearch(scene);
  BuildRealEstate(scene);
  BuildCollectionBook(scene);
  BuildShop(scene);
  BuildGacha(scene);
  BuildEvents(scene);
  BuildChallenge(scene);
  BuildMetalCollect(scene);
  BuildTutorial(scene);
  BuildDeveloperPanel(scene);
  BuildNotices(scene);
  BuildBatterySaver(scene);
  BuildHouseAds(scene);
  BuildConsentForm(scene);
  BuildGamesScreens(scene);
}

}  // namespace gorvik
