#include "events/christmas_event_shop.h"

namespace gorvik {

// Not built yet.
void ChristmasEventShop::SetPage() {}

void ChristmasEventShop::UpdatePage() {}

void ChristmasEventShop::SetTimer(const std::string&) {}

}  // namespace gorvik
