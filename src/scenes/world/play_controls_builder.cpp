/*
 * Creates the managers for selling, skills, fever and the bonus record, and gives the hub and the
 * menu Dummy widgets, so that code reaching through these pointers finds an object.
 */
#include "core/bonus_record_checker.h"
#include "core/trash_object_selling_manager.h"
#include "progression/fever_manager.h"
#include "progression/skill_manager.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {

// Not built yet.
void BuildPlayControls(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.sellingManager = &AddManager<TrashObjectSellingManager>(scene);
  hub.skillManager = &AddManager<SkillManager>(scene);
  hub.feverManager = &AddManager<FeverManager>(scene);
  hub.bonusRecord = &AddManager<BonusRecordChecker>(scene);
  hub.bonusRecord->myAlpha = &Dummy<CanvasGroup>(scene);
  hub.bonusRecord->recordText = &Dummy<Text>(scene);
  hub.bonusRecord->myAnim = &Dummy<Animator>(scene);
  hub.sellBtnPriceText = &Dummy<Text>(scene);
  hub.sellBtnWeightText = &Dummy<Text>(scene);
  hub.popupSellingButton = &Dummy<Button>(scene);
  // The hub's menu manager must be set before this point. BuildSpotlights frames sellingBtn and
  // skillBtn, so both have to be filled before the tutorial is built.
  hub.bottomMenuManager->sellingBtn = &Dummy<Button>(scene);
  hub.bottomMenuManager->skillBtn = &Dummy<Button>(scene);
  hub.bottomMenuManager->skillPressIcon = &Dummy<Image>(scene);
  hub.bottomMenuManager->skillPressIconShadow = &Dummy<Image>(scene);
  hub.bottomMenuManager->criticalEffectTransform = &Dummy(scene);
}

}  // namespace gorvik
