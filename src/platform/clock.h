#pragma once

#include <atomic>

#include "engine/date_time.h"

namespace gorvik {

// The time in the outside world: the machine's own, or a virtual one that moves only when it is told to.
// The embedded server reads it from its own threads.
class Clock {
 public:
  Clock() = default;
  explicit Clock(DateTime virtualStart) : isVirtual_(true), start_(virtualStart) {}

  DateTime UtcNow() const;
  // Seconds east of UTC. A virtual clock keeps UTC unless TZ is set, so that a run does not depend on the
  // machine.
  double ZoneOffset() const;
  bool IsVirtual() const { return isVirtual_; }

  // A real clock ignores this.
  void Advance(double seconds) { elapsed_ += seconds; }

 private:
  bool isVirtual_ = false;
  DateTime start_;
  std::atomic<double> elapsed_ = 0;
};

}  // namespace gorvik
