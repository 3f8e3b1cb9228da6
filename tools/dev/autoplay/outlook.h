#pragma once

#include <vector>

#include "data/tables/trash_tables.h"
#include "dev/autoplay/habits.h"

namespace gorvik::autoplay {

inline constexpr double kTapsPerSecond = 3;
inline constexpr double kChallengeTapsPerSecond = 6;

const Themes::Theme& ThemeInUse();
const Bins::Bin& BinInUse();

// What coins buy for the bin in use.
struct Holdings {
  static Holdings FromRecord();

  // Of the theme's open kinds, which are opened in order.
  std::vector<int> kindLevels;
  int binLevel = 0;
  int vehicles = 0;
};

// What a player who knows the game would expect of some holdings, with today's bonuses.
struct Outlook {
  Outlook(const Holdings& holdings, const Habits& habits);

  double coinsPerSecond = 0;
  double challengeLoad = 0;
};

// Of an average blow.
double PressDamage();

}  // namespace gorvik::autoplay
