#pragma once

#include "scenes/events/event_frame.h"

namespace gorvik {

class GuidePanel;

// The event's balance, beside the close button of a page's header. Yields its icon.
kit::PriceView CurrencyCounter(Node& header, EventState event);

void BuildStakePopup(Node& parent, EventGame& game);
// Yields the icon that the payout flies to.
// The payout's tokens fly to the page's counter from behind the result's texts.
void BuildResultPage(Node& parent, EventGame& game, FlyToCounter& payout);
GuidePanel& BuildGuidePanel(Node& parent, kit::Tone tone, const GuideSteps& steps);

}  // namespace gorvik
