#include "scenes/kit/grades.h"

#include <algorithm>
#include <array>

namespace gorvik::kit {

Tone GradeTone(int color) {
  constexpr std::array<Tone, kGradeColors> kTones{Tone::Gray, Tone::Green, Tone::Blue, Tone::Purple,
                                                  Tone::Pink, Tone::Gold,  Tone::Red};
  return kTones[std::clamp(color, 1, kGradeColors) - 1];
}

}  // namespace gorvik::kit
