#include "app/frame_pacer.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace gorvik {
namespace {

constexpr double kLongestPause = 3;
// A step may run this much of a frame early, so that a 60 Hz monitor's jitter never gives one frame no step
// and the next two.
constexpr double kSlack = 0.25;

}  // namespace

FramePacer::Due FramePacer::Advance(double now) {
  const double elapsed = now - std::exchange(last_, now);
  if (elapsed > kLongestPause) return {.slept = true};
  owedSteps_ += elapsed * kFramesPerSecond;
  if (owedSteps_ < 1 - kSlack) return {};
  const int steps = std::max(1, static_cast<int>(owedSteps_));
  owedSteps_ -= steps;
  return {.steps = steps};
}

double FramePacer::SecondsUntilNextStep() const {
  return std::max(0.0, 1 - kSlack - owedSteps_) / kFramesPerSecond;
}

}  // namespace gorvik
