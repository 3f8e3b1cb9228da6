#pragma once

#include <vector>

#include "scenes/kit/plates.h"

namespace gorvik::kit {

inline constexpr int kGradeColors = 7;

// The frame of a guardian or press foot, by the `color` of its table row, which counts from 1.
Tone GradeTone(int color);
// The pictures of all those frames, for a slot of this height.
std::vector<const Picture*> GradeFrames(float height);

}  // namespace gorvik::kit
