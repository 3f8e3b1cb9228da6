#pragma once

namespace gorvik {

// While nobody is watching, the steps are run in batches and pictures are rare.
inline constexpr double kRestingNap = 0.1;
inline constexpr double kRestingDrawInterval = 0.5;

// Turns the passing of real time into sixty steps a second, however often the monitor refreshes.
class FramePacer {
 public:
  struct Due {
    int steps = 0;
    // The pause since the last call was too long to catch up with.
    bool slept = false;
  };

  // Both are in seconds, by a clock that goes on while the machine sleeps.
  explicit FramePacer(double now) : last_(now) {}
  Due Advance(double now);

  double SecondsUntilNextStep() const;

 private:
  double last_;
  double owedSteps_ = 0;
};

}  // namespace gorvik
