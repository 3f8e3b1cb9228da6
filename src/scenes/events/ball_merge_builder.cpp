#include "core/reward_effects.h"
#include "events/suika_game_manager.h"
#include "scenes/events/event_frame.h"

namespace gorvik {

// Not built yet.
void BuildBallMerge(OnPlayScene& scene) {
  auto& game = AddManager<SuikaGameManager>(scene);
  scene.hub.suikaGameManager = &game;
  const GuideStep step{"question", 1100012};
  const EventGameView view =
      BuildEventGame(scene, scene.ballGame, game, AddManager<PhoneEffect>(scene), {step, step, step});
  BuildMergeExtras(view, game, Place::BottomRight(20, 20, 220, 100), Place::TopLeft(20, 20, 160, 160));
  BIND(game, shopParents, kit::Group(scene.ballGame));
}

}  // namespace gorvik
