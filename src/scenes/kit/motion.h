#pragma once

#include "engine/ui.h"
#include "scenes/kit/palette.h"

namespace gorvik::kit {

// Each of these takes over one property of a node that is already in its place, and yields the node.

// Played whenever the node is switched on.
Node& PopIn(Node& node);
Node& FadeIn(Node& node, float seconds = 0.12f);
Node& SlideIn(Node& node, Vec2 from);

// Played for as long as the node is shown.
Node& Pulse(Node& node, float growth = 0.06f, float seconds = 0.9f);
Node& Bob(Node& node, Vec2 reach = {0, 8}, float seconds = 1.8f);
Node& Spin(Node& node, float secondsPerTurn);
Node& Wiggle(Node& node);

// An animator whose trigger makes the node swell and settle.
Animator& Punch(Node& node, const std::string& trigger = "show", float growth = 0.2f);

// Slowly turning rays, to put behind a prize.
Node& Rays(Node& parent, const Place& place, Color color = kYellow);
// Bursts for Particles::Play.
Particles& Sparkles(Node& parent, const Place& place, Color color = kYellow);
// Bursts by itself whenever it is switched on, behind the other children of `parent`.
Particles& Confetti(Node& parent, const Place& place);

}  // namespace gorvik::kit
