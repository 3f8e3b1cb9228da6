/*
 * Answers queued requests in one go at each Pump, with the service's state at that moment.
 */
#include "platform/stand_ins/stand_in.h"

#include <utility>

#include "platform/platform.h"

namespace gorvik {

void StandIn::Pump() {
  if (health == Health::Stalled) return;
  // The queue is emptied first, so a request made inside an answer waits for the next Pump and
  // does not disturb this loop.
  for (const Completion& answer : std::exchange(requests_, {})) answer(IsUp());
}

bool StandIn::IsUp() const {
  return health == Health::Working && platform_.device.internetReachable;
}

}  // namespace gorvik
