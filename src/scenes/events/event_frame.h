#pragma once

#include <array>

#include "events/event_rules.h"
#include "scenes/kit/kit.h"
#include "scenes/main/alias.h"
#include "scenes/main/layers.h"

namespace gorvik {

class EventGame;
class FlyToCounter;
class MergeEventGame;
class PausableEventGame;

// How an event presents itself on its box, its page and the shop.
struct EventLook {
  int titleText;
  int pitchText;
  kit::Tone tone;
  // 640 by 300.
  const char* banner;
  const char* token;
  const char* currency;
  Counter counter;
};

const EventLook& LookOf(EventState event);

inline constexpr int kPlayText = 1100010;
inline constexpr int kShopTitleText = 1100030;

struct GuideStep {
  // 200 by 200.
  const char* picture;
  int text;
};

using GuideSteps = std::array<GuideStep, 3>;

// The start area covers this much of the bottom of the field between plays.
inline constexpr float kStartAreaHeight = 190;

struct EventGameView {
  // As large as the screen and behind everything, for scenery.
  Node& backdrop;
  // Under the header, 720 wide and at least 1168 high: the board and the score.
  Node& field;
  // The same rectangle, shown only during a play.
  Node& controls;
  // The whole screen, over the header, for the game's own popups.
  Node& popups;
  // The event's currency, in the header.
  Text& balance;
};

// The page of a game, bound to it: header, start area, stake popup, result and how-to-play panel. `payout`
// gets its anchor and its target.
EventGameView BuildEventGame(OnPlayScene& scene, Node& layer, EventGame& game, FlyToCounter& payout,
                             const GuideSteps& steps);

// The collect button (about 220 by 100) among the controls with its confirmation, and the guardian.
void BuildMergeExtras(const EventGameView& view, MergeEventGame& game, const Place& collectButton,
                      const Place& guardian);
// The pause button, in place of the close button during a play, and its pages.
void BuildPause(const EventGameView& view, PausableEventGame& game);

// A dark plate with the event's currency and a number.
Text& ScorePlate(Node& parent, const Place& place, EventState event);

void BuildSwipeMerge(OnPlayScene& scene);
void BuildBallMerge(OnPlayScene& scene);
void BuildSnake(OnPlayScene& scene);
void BuildBookStack(OnPlayScene& scene);
void BuildEventPage(OnPlayScene& scene);
void BuildEventShop(OnPlayScene& scene);

}  // namespace gorvik
