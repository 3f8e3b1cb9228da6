#pragma once

#include <functional>

#include "data/tables/trash_tables.h"

namespace gorvik::autoplay {

class Bot;

// The bin that the next challenge is for, or null once the last is won.
const Bins::Bin* NextBin();

// Takes the challenge for the next bin when it looks winnable, and learns from a loss how far off that was.
class Challenger {
 public:
  // The level is high enough and the load looks sufficient. A fever would only delay the challenge.
  bool IsKeen(const Bot& bot) const;
  // Plays the challenge and moves into the bin, and says whether it was won.
  bool Play(Bot& bot, const std::function<void()>& afterEachBeat);

 private:
  // Before a first loss the bot is hopeful.
  static constexpr double kFirstTrust = 1.1;

  // The load that the bot expects to reach, as a share of its outlook.
  double trust_ = kFirstTrust;
  double lostAt_ = 0;
};

}  // namespace gorvik::autoplay
