#include "events/event_page.h"

namespace gorvik {

// Not built yet.
void EventPage::OnStart() {}

}  // namespace gorvik
