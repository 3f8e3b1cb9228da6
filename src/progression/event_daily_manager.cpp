#include "progression/event_daily_manager.h"

namespace gorvik {

// Not built yet.
void EventDailyManager::OnStart() {}

}  // namespace gorvik
