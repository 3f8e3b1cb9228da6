#pragma once

#include <functional>

#include "dev/driver.h"

namespace gorvik {

// Plays the opening and the tutorial as a new player would, from what is on the screen alone: it taps lines,
// follows the finger, draws the chain and closes what gets in the way.
class TutorialPlayer {
 public:
  // The guide mission that follows the tutorial.
  static constexpr int kFirstFreeMission = 14;

  explicit TutorialPlayer(Driver& game) : game_(game) {}

  // Makes a record that has seen the opening and stands at the beginning of a mission, without what the
  // missions before it give.
  static RecordEdit AtMission(int mission);

  // From a start, taps through the title page, declining the offers to skip or to restore.
  void EnterGame();
  // Does the one thing that the screen asks for. While it asks for nothing, this hurries the trash or just
  // lets a moment pass, and gives false.
  bool Move();
  // These throw if a mission takes so long that the player must be stuck.
  void PlayUntil(const std::function<bool()>& done);
  void PlayUntilMission(int mission);
  void Finish() { PlayUntilMission(kFirstFreeMission); }

  // Whether it taps the play field while the trash is falling.
  bool hurries = true;
  // How many moves the screen has asked for so far.
  int moves = 0;
  // Run before and right after each of them.
  std::function<void()> beforeMove;
  std::function<void()> afterMove;

 private:
  Driver& game_;
};

}  // namespace gorvik
