#pragma once

#include "scenes/events/event_frame.h"

namespace gorvik {

class RewardButtonIn2048;
class RewardPopup;

// The part of a game's field that every screen shows, 720 by 1168, in the middle of a taller one.
Node& Stage(Node& parent);

// A picture of 1002 by 1804 that covers a backdrop on every screen, repeated as `repeat` says.
void Scenery(Node& backdrop, const std::string& picture, kit::Repeat repeat);

RewardButtonIn2048& BuildItemButton(Node& parent, const Place& place, const std::string& picture,
                                    int nameText);
RewardPopup& BuildRewardPopup(Node& parent, kit::Tone tone);

}  // namespace gorvik
