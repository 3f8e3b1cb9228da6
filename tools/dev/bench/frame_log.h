#pragma once

#include <map>
#include <string>
#include <vector>

#include "dev/bench/meters.h"

namespace gorvik {

class Driver;

// Times and draws the frames of a game, and keeps the times of those after the title page.
class FrameLog {
 public:
  // A software GL takes far longer over a frame than the game does, so a long tour hands it only the frames
  // that have something new to upload or were slow already.
  enum class Shown { EveryFrame, BusyFrames };

  // The log must outlive the game's last frame. `place` names it, should it have the worst frame.
  void Watch(Driver& game, Shown shown, const std::string& place = "");
  void Clear() { *this = {}; }

  // The game's step and the renderer's preparation.
  const std::vector<Timing>& workBeforeDriver() const { return work_; }
  void ReportWorstFrame(benchmark::State& state) const;
  // The worst frame of each place: the median of them, and the `count` places with the worst.
  void ReportPlaces(benchmark::State& state, int count) const;

 private:
  std::vector<Timing> work_;
  std::vector<Timing> whole_;
  double worstCpu_ = 0;
  std::string worstPlace_;
  std::map<std::string, Timing> worstByPlace_;
};

}  // namespace gorvik
