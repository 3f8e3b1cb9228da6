#pragma once

#include <map>
#include <string>

#include "dev/driver.h"
#include "events/event_rules.h"

namespace gorvik {

// Settings under which this event runs, with the holiday attendance beside it.
std::map<std::string, std::string> EventSettings(EventState event);
// Unlocks enough themes for the event page.
void UnlockEvents(Player& record);

// From the main screen.
void OpenEventPage(Driver& game);
void OpenEventGame(Driver& game);
// From a game's start area, with at least three tokens.
void StartStakedPlay(Driver& game, int stake);

// Waits for the book game's pointer to reach the segment, and taps.
void DropBookAt(Driver& game, int segment);
// Steers the running snake by the arrow keys until it has eaten this often.
void FeedSnake(Driver& game, int meals);

}  // namespace gorvik
