#pragma once

#include "dev/driver.h"

namespace gorvik {

// Waits for a ball, drags it to `x` canvas units from the middle of the jar and lets go.
void DropBallAt(Driver& game, float x);
// Piles balls up to the brim of the jar, no two neighbours alike.
void FillJar();
// Watches the video for the three shakes.
void EarnShakes(Driver& game);

}  // namespace gorvik
