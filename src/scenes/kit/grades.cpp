/*
 * Maps the colour number of a table row to a tone, and makes one flat frame picture per colour
 * from the same mapping.
 */
#include "scenes/kit/grades.h"

#include <algorithm>
#include <array>

namespace gorvik::kit {

Tone GradeTone(int color) {
  constexpr std::array<Tone, kGradeColors> kTones{Tone::Gray, Tone::Green, Tone::Blue, Tone::Purple,
                                                  Tone::Red,  Tone::Gold,  Tone::Pink};
  // Clamping comes before the subtraction: 0 gives Gray and 9 gives Pink, and the index stays
  // within the array.
  return kTones[std::clamp(color, 1, kGradeColors) - 1];
}

// The frame of `color` is at index `color` - 1.
std::vector<const Picture*> GradeFrames(float height) {
  std::vector<const Picture*> frames;
  for (int color = 1; color <= kGradeColors; ++color) {
    frames.push_back(&PlatePicture(Finish::Flat, GradeTone(color), 22, height));
  }
  return frames;
}

}  // namespace gorvik::kit
