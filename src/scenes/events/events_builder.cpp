/*
 * Runs the builders of the event page, its games and the event shop in order.
 */
#include "scenes/builders.h"
#include "scenes/events/event_frame.h"

namespace gorvik {

void BuildEvents(OnPlayScene& scene) {
  BuildEventPage(scene);
  BuildSwipeMerge(scene);
  BuildBallMerge(scene);
  BuildSnake(scene);
  BuildBookStack(scene);
  BuildEventShop(scene);
}

}  // namespace gorvik
