#pragma once

#include "scenes/kit/palette.h"

namespace gorvik::kit {

inline constexpr int kGradeColors = 7;

// The frame of a guardian or press foot, by the `color` of its table row, which counts from 1.
Tone GradeTone(int color);

}  // namespace gorvik::kit
