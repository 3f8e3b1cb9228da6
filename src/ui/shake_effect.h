#pragma once

namespace gorvik::ShakeEffect {

// Shakes the camera, unless the ball-merge game is being played.
void ShakeNow();

}  // namespace gorvik::ShakeEffect
