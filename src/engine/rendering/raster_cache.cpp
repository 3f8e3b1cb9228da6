#include "engine/rendering/raster_cache.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/drawing/fonts.h"
#include "engine/drawing/pictures.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

// Finer steps would fill the page with near copies of the same picture.
constexpr float kStepsPerDoubling = 2;
constexpr float kMaxSide = 4096;
constexpr float kMaxPixels = 5e6f;
// In square canvas units: about five screens, so a background that is zoomed far in is a little soft.
constexpr float kMaxArea = 4.5e6f;
// What stands in for a large picture until the other thread is done.
constexpr float kCoarsePixels = 1e5f;
// A borrowed raster must have at least this share of the resolution that is wanted.
constexpr float kLeastBorrowedShare = 0.6f;
constexpr std::size_t kLargeBudgetBytes = std::size_t{32} << 20;
constexpr int kOwnMappingBytes = 2 << 20;

// These count drawn frames.
constexpr int kSettleFrames = 10;
constexpr int kTidyInterval = 30;
constexpr int kIdleFrames = 600;

// Rounds a scale up to a step. A scale of one is a step, so what is shown at its own size maps pixel to
// pixel.
float Stepped(float scale) {
  constexpr float kTolerance = 0.05f;
  const float step = std::ceil(std::log2(std::max(scale, 1e-3f)) * kStepsPerDoubling - kTolerance);
  return std::exp2(step / kStepsPerDoubling);
}

// The factor that brings a size within the limits.
float Reduction(Vec2 pixels, float maxPixels) {
  return std::min(
      {1.0f, kMaxSide / pixels.x, kMaxSide / pixels.y, std::sqrt(maxPixels / (pixels.x * pixels.y))});
}

SDL_Point WholePixels(Vec2 pixels, float maxPixels) {
  pixels = pixels * Reduction(pixels, maxPixels);
  return {std::max(2, ToInt(std::round(pixels.x))), std::max(2, ToInt(std::round(pixels.y)))};
}

SDL_Point RasterSize(Vec2 ownSize, Vec2 shownSize, float pixelsPerUnit) {
  Vec2 scale{std::abs(shownSize.x) / ownSize.x, std::abs(shownSize.y) / ownSize.y};
  // Only a strong stretch earns a raster of its own shape.
  const float larger = std::max(scale.x, scale.y);
  if (std::min(scale.x, scale.y) * 2 > larger) scale = {larger, larger};
  return WholePixels(ownSize * Vec2{Stepped(scale.x), Stepped(scale.y)} * pixelsPerUnit,
                     std::min(kMaxPixels, kMaxArea * pixelsPerUnit * pixelsPerUnit));
}

// The share of the wanted resolution that a raster has, along its poorer axis.
float Share(const Raster& raster, const Raster& wanted) {
  return std::min(static_cast<float>(raster.width) / static_cast<float>(wanted.width),
                  static_cast<float>(raster.height) / static_cast<float>(wanted.height));
}

}  // namespace

RasterCache::RasterCache(SDL_Renderer& renderer) : atlas_(renderer) {
  // Left to adapt this threshold, the allocator keeps the memory of freed bitmaps and textures for good.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  Bitmap white(2, 2);
  std::ranges::fill(white.pixels, 0xffffffff);
  const std::optional<Slot> slot = atlas_.Reserve(white.width, white.height, true);
  if (!slot) throw std::runtime_error(std::string("Cannot create a texture: ") + SDL_GetError());
  plain_ = *slot;
  atlas_.Fill(plain_, std::move(white));
}

void RasterCache::BeginFrame(float pixelsPerUnit, bool exact) {
  // A frame that was never shown must not leave uploads to textures that may now be evicted.
  Upload();
  pixelsPerUnit_ = pixelsPerUnit;
  exact_ = exact;
  if (++frame_ % kTidyInterval == 0 || exact) Tidy();
  if (job_.valid() && (exact || job_.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
    FinishJob();
}

void RasterCache::FinishJob() {
  Bitmap bitmap = job_.get();
  Raster& raster = Want(sources_[jobPicture_], bitmap.width, bitmap.height);
  Store(raster, std::move(bitmap));
}

const Raster* RasterCache::Get(const Picture& picture, Vec2 shownSize) {
  if (!std::isfinite(shownSize.x * shownSize.y)) return nullptr;
  Source& source = sources_[&picture];
  const SDL_Point size = RasterSize(picture.size(), shownSize, pixelsPerUnit_);
  Raster& wanted = Want(source, size.x, size.y);
  if (wanted.slot) return &wanted;
  if (Atlas::IsLarge(size.x, size.y) && !exact_) return GetLarge(picture, source, wanted);

  Raster* closest = Closest(source, wanted);
  if (closest != nullptr && !HasSettled(wanted) && Share(*closest, wanted) >= kLeastBorrowedShare) {
    return Use(*closest);
  }
  ++picturesRasterised_;
  return Store(wanted, picture.Rasterise(size.x, size.y));
}

const Raster* RasterCache::GetLarge(const Picture& picture, Source& source, Raster& wanted) {
  Raster* closest = Closest(source, wanted);
  const bool urgent = closest == nullptr || Share(*closest, wanted) < kLeastBorrowedShare;
  if (!job_.valid() && (urgent || HasSettled(wanted))) {
    ++picturesRasterised_;
    jobPicture_ = &picture;
    job_ = std::async(std::launch::async, &Picture::Rasterise, &picture, wanted.width, wanted.height);
  }
  if (closest != nullptr) return Use(*closest);

  const SDL_Point size =
      WholePixels({static_cast<float>(wanted.width), static_cast<float>(wanted.height)}, kCoarsePixels);
  ++picturesRasterised_;
  return Store(Want(source, size.x, size.y), picture.Rasterise(size.x, size.y));
}

const Raster* RasterCache::Get(const std::shared_ptr<const TextLayout>& text, float scale) {
  if (text->ink().IsEmpty() || !std::isfinite(scale)) return nullptr;
  Source& source = sources_[text.get()];
  if (!source.text) source.text = text;
  Raster* wanted = &WantText(source, scale);
  if (wanted->slot) return wanted;

  if (!HasSettled(*wanted)) {
    Raster* closest = Closest(source, *wanted);
    if (closest != nullptr && Share(*closest, *wanted) >= kLeastBorrowedShare) return Use(*closest);
    // A text that pops up is on its way to its own size.
    if (scale * kLeastBorrowedShare < 1) wanted = &WantText(source, 1);
    if (wanted->slot) return wanted;
  }
  ++textsRasterised_;
  return Store(*wanted, text->Rasterise(wanted->textArea, wanted->width, wanted->height));
}

// The area is a whole number of pixels from the centre of the box, with one to spare on each side.
Raster& RasterCache::WantText(Source& source, float scale) {
  const Rect ink = source.text->ink();
  float density = Stepped(scale) * pixelsPerUnit_;
  density *= Reduction(ink.Size() * density + Vec2{4, 4}, kMaxPixels);
  const Rect pixels{{std::floor(ink.min.x * density) - 1, std::floor(ink.min.y * density) - 1},
                    {std::ceil(ink.max.x * density) + 1, std::ceil(ink.max.y * density) + 1}};
  Raster& raster = Want(source, ToInt(pixels.Size().x), ToInt(pixels.Size().y));
  if (!raster.slot) raster.textArea = {pixels.min / density, pixels.max / density};
  return raster;
}

Raster& RasterCache::Want(Source& source, int width, int height) {
  for (Raster& raster : source.rasters) {
    if (raster.width != width || raster.height != height) continue;
    if (raster.lastUsed < frame_ - 1) raster.wantedSince = frame_;
    raster.lastUsed = frame_;
    return raster;
  }
  return source.rasters.emplace_back(
      Raster{.width = width, .height = height, .wantedSince = frame_, .lastUsed = frame_});
}

// Too fine is better than too coarse.
Raster* RasterCache::Closest(Source& source, const Raster& wanted) const {
  Raster* closest = nullptr;
  float leastDistance = std::numeric_limits<float>::max();
  for (Raster& raster : source.rasters) {
    if (!raster.slot) continue;
    const float doublings = std::log2(Share(raster, wanted));
    const float distance = doublings < 0 ? -4 * doublings : doublings;
    if (distance >= leastDistance) continue;
    closest = &raster;
    leastDistance = distance;
  }
  return closest;
}

bool RasterCache::HasSettled(const Raster& raster) const {
  return exact_ || frame_ - raster.wantedSince >= kSettleFrames;
}

const Raster* RasterCache::Use(Raster& raster) const {
  raster.lastUsed = frame_;
  return &raster;
}

template <class Predicate>
void RasterCache::Evict(Predicate shouldGo) {
  for (auto& entry : sources_) {
    Source& source = entry.second;
    source.rasters.remove_if([&](const Raster& raster) {
      // What the last frame showed is about to be shown again.
      if (raster.lastUsed >= frame_ - 1 || !shouldGo(source, raster)) return false;
      if (raster.slot) atlas_.Remove(*raster.slot);
      return true;
    });
  }
  std::erase_if(sources_, [](const auto& entry) { return entry.second.rasters.empty(); });
}

// A full page is cleared of what is not on screen before another is begun, because one page is one batch.
const Raster* RasterCache::Store(Raster& raster, Bitmap bitmap) {
  Use(raster);
  raster.slot = atlas_.Reserve(bitmap.width, bitmap.height, false);
  for (const int idleFrames : {kIdleFrames, 0}) {
    if (raster.slot) break;
    Evict([&](const Source&, const Raster& other) { return frame_ - other.lastUsed > idleFrames; });
    raster.slot = atlas_.Reserve(bitmap.width, bitmap.height, idleFrames == 0);
  }
  if (!raster.slot) return nullptr;
  atlas_.Fill(*raster.slot, std::move(bitmap));
  return &raster;
}

void RasterCache::Tidy() {
  Evict([&](const Source& source, const Raster& raster) {
    if (!raster.slot || source.text.use_count() == 1) return true;
    return Atlas::IsLarge(raster.width, raster.height) && atlas_.largeBytes() > kLargeBudgetBytes;
  });
}

}  // namespace gorvik
