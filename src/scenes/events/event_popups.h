#pragma once

#include "scenes/events/event_frame.h"

namespace gorvik {

class GuidePanel;

// The event's balance, beside the close button of a page's header. Yields its icon.
kit::PriceView CurrencyCounter(Node& header, EventState event);

void BuildStakePopup(Node& parent, EventGame& game);
// Yields the icon that the payout flies to.
Image& BuildResultPage(Node& parent, EventGame& game);
GuidePanel& BuildGuidePanel(Node& parent, kit::Tone tone, const GuideSteps& steps);

}  // namespace gorvik
