#pragma once

#include <future>
#include <optional>
#include <vector>

#include "engine/drawing/bitmap.h"
#include "engine/rendering/atlas.h"

namespace gorvik {

class Picture;

// A big picture on its way to the graphics card. Another thread draws it, and then it is handed over band by
// band, because a driver can take several frames' time to make one texture for all of it.
class PictureJob {
 public:
  PictureJob(const Picture& drawn, int columns, int rows);

  bool IsDrawn() const;
  // Waits until the picture is drawn.
  void SendBand(Atlas& atlas);
  bool IsDone() const { return rowsSent_ == height; }

  const Picture& picture;
  const int width;
  const int height;
  // Empty at the end if the driver has refused one.
  std::vector<Slot> bands;

 private:
  std::future<Bitmap> drawing_;
  std::optional<Bitmap> bitmap_;
  int rowsSent_ = 0;
};

}  // namespace gorvik
