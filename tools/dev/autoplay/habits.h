#pragma once

#include <string>

namespace gorvik::autoplay {

// The parts of the game that the bot uses. Doing without one shows what it is worth.
struct Habits {
  bool pressing = true;
  bool binUpgrades = true;
  bool vehicles = true;
  bool equipment = true;
  bool research = true;
  bool realEstate = true;
  bool videos = true;

  // By its name on the command line. Throws std::runtime_error at an unknown one.
  void GiveUp(const std::string& name);
};

}  // namespace gorvik::autoplay
