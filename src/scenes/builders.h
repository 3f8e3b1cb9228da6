#pragma once

#include "scenes/main/layers.h"

namespace gorvik {

// One builder per feature of the main scene, in the order in which they run. A builder may use what those
// before it have made; within a layer, what it adds lies over what they added.
void BuildStartUp(OnPlayScene& scene);
void BuildTopBar(OnPlayScene& scene);
void BuildWorld(OnPlayScene& scene);
void BuildPlayControls(OnPlayScene& scene);
void BuildMenus(OnPlayScene& scene);
void BuildStatusPage(OnPlayScene& scene);
void BuildBoosts(OnPlayScene& scene);
void BuildOptions(OnPlayScene& scene);
void BuildMail(OnPlayScene& scene);
void BuildDailyProgress(OnPlayScene& scene);
void BuildOfflineIncome(OnPlayScene& scene);
void BuildNewspaper(OnPlayScene& scene);
void BuildResearch(OnPlayScene& scene);
void BuildRealEstate(OnPlayScene& scene);
void BuildCollectionBook(OnPlayScene& scene);
void BuildShop(OnPlayScene& scene);
void BuildGacha(OnPlayScene& scene);
void BuildEvents(OnPlayScene& scene);
void BuildChallenge(OnPlayScene& scene);
void BuildMetalCollect(OnPlayScene& scene);
void BuildTutorial(OnPlayScene& scene);
void BuildDeveloperPanel(OnPlayScene& scene);
void BuildNotices(OnPlayScene& scene);
void BuildBatterySaver(OnPlayScene& scene);

// The flying icons and floating amounts of every currency.
void RegisterRewardTemplates();

// The level and its reward button, filling `box` (about 600 by 150) of the status page.
void BuildLevelUpReward(OnPlayScene& scene, Node& box);

}  // namespace gorvik
