#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/drawing/bitmap.h"
#include "engine/rendering/atlas.h"
#include "engine/rendering/picture_job.h"

namespace gorvik {

class Picture;
class TextLayout;

// A picture or a text at one resolution.
struct Raster {
  int width = 0;
  int height = 0;
  // The part of a text that it shows, in the text's own units.
  Rect textArea;
  // None while it is only wanted, and several for a picture in bands.
  std::vector<Slot> slots;
  std::int64_t wantedSince = 0;
  std::int64_t lastUsed = 0;

  bool IsReady() const { return !slots.empty(); }
};

// Keeps pictures and texts rasterised at the sizes at which they are shown. Sizes are rounded up to steps,
// and something that is growing or shrinking borrows a raster that is at hand until it comes to rest.
// So that no frame is late, big pictures are drawn on other threads, and a page that brings more small ones
// and texts than one frame has time for fills in over the next few.
class RasterCache {
 public:
  explicit RasterCache(SDL_Renderer& renderer);

  // With `exact`, nothing is borrowed and nothing is left to another thread or frame. A `starved` frame, as
  // the slowest machine would draw it, has no time to rasterise anything new.
  void BeginFrame(float pixelsPerUnit, bool exact, bool starved = false);

  // What these give stays valid until the next frame begins; none when there is nothing to draw yet.
  const Raster* Get(const Picture& picture, Vec2 shownSize);
  const Raster* Get(const std::shared_ptr<const TextLayout>& text, float scale);
  // Sends the new rasters to the graphics card.
  void Upload() { atlas_.Upload(); }
  void WarmUpDriver() { atlas_.WarmUpDriver(); }
  // Opaque white.
  const Slot& plain() const { return plain_; }

  int picturesRasterised() const { return picturesRasterised_; }
  int textsRasterised() const { return textsRasterised_; }
  std::size_t TextureBytes() const { return atlas_.TotalBytes(); }

 private:
  struct Source {
    // Held so that no other text can take its address.
    std::shared_ptr<const TextLayout> text;
    std::list<Raster> rasters;
  };

  Raster& Want(Source& source, int width, int height);
  Raster* Closest(Source& source, const Raster& wanted) const;
  bool HasSettled(const Raster& raster) const;
  const Raster* GetBig(const Picture& picture, Source& source, Raster& wanted);
  void StartJob(const Picture& picture, const Raster& wanted);
  void AdvanceJobs();
  template <class Draw>
  const Raster* DrawIfTimeIsLeft(Source& source, Raster& wanted, int& count, Draw draw);
  Raster& WantText(Source& source, float scale);
  const Raster* Store(Raster& raster, Bitmap bitmap);
  const Raster* Use(Raster& raster) const;
  template <class Predicate>
  void Evict(Predicate shouldGo);
  void Tidy();

  Atlas atlas_;
  Slot plain_;
  std::unordered_map<const void*, Source> sources_;
  std::list<PictureJob> jobs_;
  double secondsSpent_ = 0;
  std::int64_t frame_ = 0;
  float pixelsPerUnit_ = 1;
  bool exact_ = false;
  int picturesRasterised_ = 0;
  int textsRasterised_ = 0;
};

}  // namespace gorvik
