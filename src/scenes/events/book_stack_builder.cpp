#include "core/reward_effects.h"
#include "events/book_stack_game_manager.h"
#include "scenes/events/event_frame.h"

namespace gorvik {

// Not built yet.
void BuildBookStack(OnPlayScene& scene) {
  auto& game = AddManager<BookStackGameManager>(scene);
  scene.hub.bookGameManager = &game;
  const GuideStep step{"question", 1100012};
  const EventGameView view =
      BuildEventGame(scene, scene.pages, game, AddManager<BookEffect>(scene), {step, step, step});
  BuildPause(view, game);
}

}  // namespace gorvik
