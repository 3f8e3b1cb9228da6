#pragma once

#include <string>

#include "core/game_manager.h"
#include "ui/bottom_menu_manager.h"

// What the bottom menu and its rows have in common.
namespace gorvik {

// "MAX", where a next value would stand.
inline constexpr int kMaximumText = 139002;
// "s", after a number of seconds.
inline constexpr int kSecondsText = 320005;
inline constexpr int kChallengeText = 290001;

inline BottomMenuManager& Menu() {
  return *Hub().bottomMenuManager;
}

void PlayClick();
// While the tutorial runs this shows its "not yet" notice and gives true.
bool RefusedByTutorial();
// Redraws the guide mission, which a purchase may have advanced.
void UpdateMission();
// With at most this many decimals: "1.5" and "3".
std::string ToShortText(double value, int decimals);

}  // namespace gorvik
