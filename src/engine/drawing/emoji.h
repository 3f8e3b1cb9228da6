#pragma once

#include <string>

#include "engine/drawing/bitmap.h"

namespace gorvik {

// A glyph of the colour emoji font, trimmed to fill the bitmap and given the dark outline of the SVG art.
Bitmap RasteriseEmoji(const std::string& glyph, int width, int height);

}  // namespace gorvik
