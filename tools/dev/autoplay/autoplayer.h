#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dev/autoplay/bot.h"
#include "dev/autoplay/challenger.h"
#include "dev/autoplay/play_log.h"

namespace gorvik::autoplay {

// Plays like an attentive player: an hour at a time, with eight hours away in between. It reads the record
// and the tables to decide, and changes nothing but by touch.
class Autoplayer {
 public:
  Autoplayer(Driver& game, const Habits& habits);

  // From a game that has just been started, until the time is up, the last bin is won or `isDone`. Throws
  // std::runtime_error if the game gets stuck or an amount stops being finite.
  void Play(
      double seconds, const std::function<bool()>& isDone = [] { return false; });
  const PlayLog& log() const { return log_; }

  std::function<void(const BinEntry&)> onBinWon = [](const BinEntry&) {};
  // A chore was cut short, as when a popup came up under the finger. It is tried again later.
  std::function<void(const std::string&)> onMishap = [](const std::string&) {};

 private:
  struct Chore {
    void (*run)(Bot&);
    double everySeconds;
    double dueAt = 0;
    int mishapsInARow = 0;
  };

  double Now() const;
  void Enter();
  void TakeABreak();
  void DoIfDue(Chore& chore);
  void TakeChallenge();
  void Observe();
  void CloseEntry();

  Bot bot_;
  Challenger challenger_;
  std::vector<Chore> chores_;
  PlayLog log_;
  BinEntry entry_;
  double lastChanceAt_ = 0;
  double diamondsSeen_ = 0;
};

}  // namespace gorvik::autoplay
