/*
 * Creates the managers for dropped objects, trash cans and themes, and fills the hub's remaining
 * world pointers, mostly with Dummy objects; trashCanParents is a real child of the world node.
 */
#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "core/trash_can_changer.h"
#include "progression/theme_manager.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"

namespace gorvik {

// Not built yet.
void BuildWorld(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.objectDrop = &AddManager<ObjectDropController>(scene);
  hub.trashCanChanger = &AddManager<TrashCanChanger>(scene);
  hub.themeManager = &AddManager<ThemeManager>(scene);
  hub.nowUsedTrashCan = &AddManager<TrashCan>(scene);
  hub.nowUsedTrashCan->trashParent = &Dummy(scene);
  hub.trashCanParents = &scene.world.AddChild();
  hub.ground = &Dummy<Image>(scene);
  // Gives the list one entry, so that index 0 is valid.
  hub.groundColors.resize(1);
  hub.cameraShake = &Dummy<Animator>(scene);
}

}  // namespace gorvik
