#pragma once

#include "scenes/kit/palette.h"

namespace gorvik {
class Picture;
}

namespace gorvik::kit {

inline constexpr float kOutlineWidth = 4;
// How far a button's face stands above its base, and so how far it sinks.
inline constexpr float kButtonTravel = 6;

enum class Finish {
  // Outlined, with a lip below.
  Raised,
  // The same with a gloss, up and pressed down.
  Glossy,
  Pressed,
  // Sunk into its surface, without an outline.
  Inset,
  // Only outlined.
  Flat,
  // A glossy bar without an outline, for a gauge.
  Bar,
  // Plain white, to be tinted.
  Blank,
};

// The rounded, sliced picture behind every surface of the interface. It stretches to any size, and its
// gradient is drawn for `height`.
const Picture& PlatePicture(Finish finish, Tone tone, float radius, float height);

const Picture& GradientPicture(Color top, Color bottom);

}  // namespace gorvik::kit
