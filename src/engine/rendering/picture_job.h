#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/drawing/bitmap.h"
#include "engine/rendering/atlas.h"

namespace gorvik {

class Picture;

// A big picture on its way to the graphics card, band by band from its top, because a driver can take
// several frames' time to make one texture for all of it. Another thread draws the bands, never more than a
// few ahead of those sent, so that the whole picture is never held twice.
class PictureJob {
 public:
  PictureJob(const Picture& drawn, int columns, int rows);
  ~PictureJob();
  PictureJob(const PictureJob&) = delete;
  PictureJob& operator=(const PictureJob&) = delete;

  bool IsDrawn();
  // Waits until the next band is drawn.
  void SendBand(Atlas& atlas);
  bool IsDone() const { return rowsSent_ == height; }

  const Picture& picture;
  const int width;
  const int height;
  // Empty at the end if the driver has refused one.
  std::vector<Slot> bands;

 private:
  // The rows of the band that begins at `first`, with a row of each neighbour.
  struct Rows {
    int top;
    int end;
    int bottom;
  };
  Rows BandFrom(int first) const;
  void Draw();

  int rowsSent_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Bitmap> drawn_;
  bool stopping_ = false;
  std::thread drawer_;
};

}  // namespace gorvik
