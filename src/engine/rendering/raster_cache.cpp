#include "engine/rendering/raster_cache.h"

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

constexpr float kStepsPerDoubling = 4;
// Large pictures are costly, and zoom slowly through many sizes.
constexpr float kLargeStepsPerDoubling = 2;
constexpr float kMaxSide = 4096;
constexpr float kMaxPixels = 5e6f;
// What stands in for a large picture until the other thread is done.
constexpr float kCoarsePixels = 1e5f;
// A borrowed raster must have at least this share of the resolution that is wanted.
constexpr float kLeastBorrowedShare = 0.6f;
constexpr std::size_t kLargeBudgetBytes = std::size_t{40} << 20;

// These count drawn frames.
constexpr int kSettleFrames = 10;
constexpr int kTidyInterval = 30;
constexpr int kIdleFrames = 600;

// Rounds a scale up to a step. A scale of one is a step, so what is shown at its own size maps pixel to
// pixel.
float Stepped(float scale, float stepsPerDoubling) {
  constexpr float kTolerance = 0.1f;
  return std::exp2(std::ceil(std::log2(std::max(scale, 1e-3f)) * stepsPerDoubling - kTolerance) /
                   stepsPerDoubling);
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
  const auto sizeIn = [&](float steps) {
    return WholePixels(ownSize * Vec2{Stepped(scale.x, steps), Stepped(scale.y, steps)} * pixelsPerUnit,
                       kMaxPixels);
  };
  const SDL_Point fine = sizeIn(kStepsPerDoubling);
  return Atlas::IsLarge(fine.x, fine.y) ? sizeIn(kLargeStepsPerDoubling) : fine;
}

// The share of the wanted resolution that a raster has, along its poorer axis.
float Share(const Raster& raster, const Raster& wanted) {
  return std::min(static_cast<float>(raster.width) / static_cast<float>(wanted.width),
                  static_cast<float>(raster.height) / static_cast<float>(wanted.height));
}

bool IsRunning(const std::future<Bitmap>& job) {
  return job.valid() && job.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

RasterCache::RasterCache(SDL_Renderer& renderer) : atlas_(renderer) {
  Bitmap white(2, 2);
  std::ranges::fill(white.pixels, 0xffffffff);
  const std::optional<Slot> slot = atlas_.Add(white, true);
  if (!slot) throw std::runtime_error(std::string("Cannot create a texture: ") + SDL_GetError());
  plain_ = *slot;
}

void RasterCache::BeginFrame(float pixelsPerUnit, bool exact) {
  pixelsPerUnit_ = pixelsPerUnit;
  exact_ = exact;
  if (++frame_ % kTidyInterval == 0 || exact) Tidy();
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
  if (wanted.job.valid()) return Store(wanted, wanted.job.get());
  ++picturesRasterised_;
  return Store(wanted, picture.Rasterise(size.x, size.y));
}

const Raster* RasterCache::GetLarge(const Picture& picture, Source& source, Raster& wanted) {
  bool busy = false;
  for (Raster& raster : source.rasters) {
    if (IsRunning(raster.job)) {
      busy = true;
    } else if (raster.job.valid()) {
      Store(raster, raster.job.get());
      // Storing may have evicted any of the others.
      break;
    }
  }
  if (wanted.slot) return &wanted;

  Raster* closest = Closest(source, wanted);
  const bool urgent = closest == nullptr || Share(*closest, wanted) < kLeastBorrowedShare;
  if (!busy && !wanted.job.valid() && (urgent || HasSettled(wanted))) {
    ++picturesRasterised_;
    wanted.job = std::async(std::launch::async, &Picture::Rasterise, &picture, wanted.width, wanted.height);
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
  float density = Stepped(scale, kStepsPerDoubling) * pixelsPerUnit_;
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
      if (raster.lastUsed >= frame_ - 1 || IsRunning(raster.job) || !shouldGo(source, raster)) return false;
      if (raster.slot) atlas_.Remove(*raster.slot);
      return true;
    });
  }
  std::erase_if(sources_, [](const auto& entry) { return entry.second.rasters.empty(); });
}

// A full page is cleared of what is not on screen before another is begun, because one page is one batch.
const Raster* RasterCache::Store(Raster& raster, const Bitmap& bitmap) {
  Use(raster);
  raster.slot = atlas_.Add(bitmap, false);
  for (const int idleFrames : {kIdleFrames, 0}) {
    if (raster.slot) break;
    Evict([&](const Source&, const Raster& other) { return frame_ - other.lastUsed > idleFrames; });
    raster.slot = atlas_.Add(bitmap, idleFrames == 0);
  }
  return raster.slot ? &raster : nullptr;
}

void RasterCache::Tidy() {
  Evict([&](const Source& source, const Raster& raster) {
    if (!raster.slot || source.text.use_count() == 1) return true;
    return Atlas::IsLarge(raster.width, raster.height) && atlas_.largeBytes() > kLargeBudgetBytes;
  });
}

}  // namespace gorvik
