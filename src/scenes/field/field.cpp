/*
 * Puts the play field together in two steps, the world and then the controls over it. BuildWorld
 * creates the managers and stores them in the hub first, because the field's builders take them
 * from there.
 */
#include "scenes/field/field.h"

#include "core/object_drop_controller.h"
#include "core/trash_can_changer.h"
#include "core/trash_object_selling_manager.h"
#include "progression/fever_manager.h"
#include "progression/skill_manager.h"
#include "progression/theme_manager.h"
#include "scenes/builders.h"

namespace gorvik {

void BuildWorld(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.themeManager = &AddManager<ThemeManager>(scene);
  hub.objectDrop = &AddManager<ObjectDropController>(scene);
  hub.trashCanChanger = &AddManager<TrashCanChanger>(scene);
  hub.sellingManager = &AddManager<TrashObjectSellingManager>(scene);
  hub.skillManager = &AddManager<SkillManager>(scene);
  hub.feverManager = &AddManager<FeverManager>(scene);

  field::RegisterBinTemplate(scene.fieldTitles);
  field::RegisterTrashTemplates();
  field::BuildStage(scene);
  field::BuildFeverBackdrop(scene);
  // The bins are built first, as the argument, since the press needs their animator to squash
  // them.
  field::BuildPress(scene, field::BuildBins(scene));
  field::BuildVehicles(scene);
  field::BuildFeverTitle(scene);
}

void BuildPlayControls(OnPlayScene& scene) {
  field::BuildSellControls(scene);
  field::BuildSkillButtons(scene);
  field::BuildFraming(scene);
}

}  // namespace gorvik
