#include "events/book_stack_game_manager.h"
#include "events/christmas_event_shop.h"
#include "events/event_page.h"
#include "events/snake_game.h"
#include "events/suika_game_manager.h"
#include "events/swipe_merge_game_manager.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"

namespace gorvik {

// Not built yet.
void BuildEvents(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.eventPage = &AddManager<EventPage>(scene);
  hub.swipeMergeGameManager = &AddManager<SwipeMergeGameManager>(scene);
  hub.swipeMergeGameManager->christmasEventShop = &Dummy<ChristmasEventShop>(scene);
  hub.suikaGameManager = &AddManager<SuikaGameManager>(scene);
  hub.snakeGameManager = &AddManager<Game>(scene);
  hub.bookGameManager = &AddManager<BookStackGameManager>(scene);
}

}  // namespace gorvik
