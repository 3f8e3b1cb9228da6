/*
 * Holds a picture as one block of 32-bit pixels, which start at zero, fully transparent.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gorvik {

// Rows from the top, each pixel a premultiplied 0xAARRGGBB.
struct Bitmap {
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  // Rows follow one another without padding; y must lie in 0 to height - 1.
  std::uint32_t* Row(int y) { return &pixels[static_cast<std::size_t>(y) * width]; }
  const std::uint32_t* Row(int y) const { return &pixels[static_cast<std::size_t>(y) * width]; }
  unsigned Alpha(int x, int y) const { return Row(y)[x] >> 24; }

  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

}  // namespace gorvik
