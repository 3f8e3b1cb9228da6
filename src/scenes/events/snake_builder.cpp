#include "core/reward_effects.h"
#include "events/snake_game.h"
#include "scenes/events/event_frame.h"

namespace gorvik {

// Not built yet.
void BuildSnake(OnPlayScene& scene) {
  auto& game = AddManager<Game>(scene);
  scene.hub.snakeGameManager = &game;
  const GuideStep step{"question", 1100012};
  const EventGameView view =
      BuildEventGame(scene, scene.pages, game, AddManager<RiceEffect>(scene), {step, step, step});
  BuildPause(view, game);
}

}  // namespace gorvik
