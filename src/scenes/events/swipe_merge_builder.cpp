#include "core/reward_effects.h"
#include "events/swipe_merge_game_manager.h"
#include "scenes/events/event_frame.h"

namespace gorvik {

// Not built yet.
void BuildSwipeMerge(OnPlayScene& scene) {
  auto& game = AddManager<SwipeMergeGameManager>(scene);
  scene.hub.swipeMergeGameManager = &game;
  const GuideStep step{"question", 1100012};
  const EventGameView view =
      BuildEventGame(scene, scene.pages, game, AddManager<ToothEffecter>(scene), {step, step, step});
  BuildMergeExtras(view, game, Place::BottomRight(20, 20, 220, 100), Place::TopLeft(20, 20, 160, 160));
}

}  // namespace gorvik
