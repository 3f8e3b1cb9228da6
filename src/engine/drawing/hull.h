#pragma once

#include <vector>

#include "engine/geometry.h"

namespace gorvik {

struct Bitmap;

// The polygon of Picture::Hull around the opaque pixels. Too thin a shape is thickened for physics.
std::vector<Vec2> HullOf(const Bitmap& bitmap);

}  // namespace gorvik
