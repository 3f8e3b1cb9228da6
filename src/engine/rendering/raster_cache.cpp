#include "engine/rendering/raster_cache.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <ctime>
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
// A step below the limit serves in its place if it has at least this share of its resolution.
constexpr float kLeastStepShare = 0.9f;
// In square canvas units: about five screens, so a background that is zoomed far in is a little soft.
constexpr float kMaxArea = 4.5e6f;
// A picture with more pixels than this is big: a bin of this size already takes 10 ms.
constexpr int kMostPixelsAtOnce = 250 * 250;
// What stands in for a big picture until the other thread is done. It is drawn in the frame that first
// shows the picture, where a world's background takes up to 12 ms even at this size, and 22 ms at four
// times the pixels.
constexpr float kCoarsePixels = 1e4f;
constexpr std::size_t kMostJobs = 3;
// A frame begins no new raster once it has spent this long on others.
constexpr double kSecondsPerFrame = 0.01;
// A borrowed raster must have at least this share of the resolution that is wanted.
constexpr float kLeastBorrowedShare = 0.6f;
constexpr std::size_t kLargeBudgetBytes = std::size_t{32} << 20;
constexpr int kOwnMappingBytes = 1 << 20;
constexpr int kSpareHeapBytes = 16 << 20;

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

// A picture that is shown larger than the limits allow gets the largest raster within them, or the step
// below that where it is hardly coarser: that step is most likely the raster of the picture at rest, and a
// second one of nearly the same size would double the biggest rasters there are.
float LimitedScale(float reduction) {
  constexpr float kTolerance = 1e-3f;
  if (reduction >= 1) return 1;
  const float step =
      std::exp2(std::floor(std::log2(reduction) * kStepsPerDoubling + kTolerance) / kStepsPerDoubling);
  return step >= reduction * kLeastStepShare ? step : reduction;
}

SDL_Point RasterSize(Vec2 ownSize, Vec2 shownSize, float pixelsPerUnit) {
  Vec2 scale{std::abs(shownSize.x) / ownSize.x, std::abs(shownSize.y) / ownSize.y};
  // Only a strong stretch earns a raster of its own shape.
  const float larger = std::max(scale.x, scale.y);
  if (std::min(scale.x, scale.y) * 2 > larger) scale = {larger, larger};
  const Vec2 pixels = ownSize * Vec2{Stepped(scale.x), Stepped(scale.y)} * pixelsPerUnit;
  const float maxPixels = std::min(kMaxPixels, kMaxArea * pixelsPerUnit * pixelsPerUnit);
  return WholePixels(pixels * LimitedScale(Reduction(pixels, maxPixels)), maxPixels);
}

// The share of the wanted resolution that a raster has, along its poorer axis.
float Share(const Raster& raster, const Raster& wanted) {
  return std::min(static_cast<float>(raster.width) / static_cast<float>(wanted.width),
                  static_cast<float>(raster.height) / static_cast<float>(wanted.height));
}

// Only this thread's own work counts, or a busy machine would make running counters flicker.
double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

RasterCache::RasterCache(SDL_Renderer& renderer) : atlas_(renderer) {
  // Left to adapt this threshold, the allocator keeps the memory of freed bitmaps and textures for good.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  // A software GL frees megabytes after every frame, which it should not have to get from the system again.
  mallopt(M_TRIM_THRESHOLD, kSpareHeapBytes);
  Bitmap white(2, 2);
  std::ranges::fill(white.pixels, 0xffffffff);
  const std::optional<Slot> slot = atlas_.Reserve(white.width, white.height, true);
  if (!slot) throw std::runtime_error(std::string("Cannot create a texture: ") + SDL_GetError());
  plain_ = *slot;
  atlas_.Fill(plain_, std::move(white));
}

void RasterCache::BeginFrame(float pixelsPerUnit, bool exact, bool starved) {
  // A frame that was never shown must not leave uploads to textures that may now be evicted.
  Upload();
  pixelsPerUnit_ = pixelsPerUnit;
  exact_ = exact;
  if (++frame_ % kTidyInterval == 0 || exact) Tidy();
  secondsSpent_ = starved ? kSecondsPerFrame : 0;
  AdvanceJobs();
}

void RasterCache::StartJob(const Picture& picture, const Raster& wanted) {
  auto pixels = static_cast<float>(wanted.width * wanted.height);
  for (const PictureJob& job : jobs_) {
    pixels += static_cast<float>(job.width * job.height);
    // This bounds the memory that the jobs take together.
    if (&job.picture == &picture || pixels > kMaxPixels) return;
  }
  if (jobs_.size() >= kMostJobs) return;
  ++picturesRasterised_;
  jobs_.emplace_back(picture, wanted.width, wanted.height);
}

// One band a frame, and the small pictures first: they are done in one.
void RasterCache::AdvanceJobs() {
  jobs_.sort(
      [](const PictureJob& a, const PictureJob& b) { return a.width * a.height < b.width * b.height; });
  while (!jobs_.empty()) {
    const auto job = exact_ ? jobs_.begin() : std::ranges::find_if(jobs_, &PictureJob::IsDrawn);
    if (job == jobs_.end()) return;
    job->SendBand(atlas_);
    if (job->IsDone()) {
      Want(sources_[&job->picture], job->width, job->height).slots = job->bands;
      jobs_.erase(job);
    }
    if (!exact_) return;
  }
}

template <class Draw>
const Raster* RasterCache::DrawIfTimeIsLeft(Source& source, Raster& wanted, int& count, Draw draw) {
  if (!exact_ && secondsSpent_ >= kSecondsPerFrame) {
    Raster* closest = Closest(source, wanted);
    return closest != nullptr ? Use(*closest) : nullptr;
  }
  ++count;
  const double start = ThreadSeconds();
  const Raster* raster = Store(wanted, draw());
  secondsSpent_ += ThreadSeconds() - start;
  return raster;
}

const Raster* RasterCache::Get(const Picture& picture, Vec2 shownSize) {
  if (!std::isfinite(shownSize.x * shownSize.y)) return nullptr;
  Source& source = sources_[&picture];
  const SDL_Point size = RasterSize(picture.size(), shownSize, pixelsPerUnit_);
  Raster& wanted = Want(source, size.x, size.y);
  if (wanted.IsReady()) return &wanted;
  if (size.x * size.y > kMostPixelsAtOnce && !exact_) return GetBig(picture, source, wanted);

  Raster* closest = Closest(source, wanted);
  if (closest != nullptr && !HasSettled(wanted) && Share(*closest, wanted) >= kLeastBorrowedShare) {
    return Use(*closest);
  }
  return DrawIfTimeIsLeft(source, wanted, picturesRasterised_,
                          [&] { return picture.Rasterise(size.x, size.y); });
}

const Raster* RasterCache::GetBig(const Picture& picture, Source& source, Raster& wanted) {
  Raster* closest = Closest(source, wanted);
  const bool urgent = closest == nullptr || Share(*closest, wanted) < kLeastBorrowedShare;
  if (urgent || HasSettled(wanted)) StartJob(picture, wanted);
  if (closest != nullptr) return Use(*closest);

  const SDL_Point size =
      WholePixels({static_cast<float>(wanted.width), static_cast<float>(wanted.height)}, kCoarsePixels);
  return DrawIfTimeIsLeft(source, Want(source, size.x, size.y), picturesRasterised_,
                          [&] { return picture.Rasterise(size.x, size.y); });
}

const Raster* RasterCache::Get(const std::shared_ptr<const TextLayout>& text, float scale) {
  if (text->ink().IsEmpty() || !std::isfinite(scale)) return nullptr;
  Source& source = sources_[text.get()];
  if (!source.text) source.text = text;
  Raster* wanted = &WantText(source, scale);
  if (wanted->IsReady()) return wanted;

  if (!HasSettled(*wanted)) {
    Raster* closest = Closest(source, *wanted);
    if (closest != nullptr && Share(*closest, *wanted) >= kLeastBorrowedShare) return Use(*closest);
    // A text that pops up is on its way to its own size.
    if (scale * kLeastBorrowedShare < 1) wanted = &WantText(source, 1);
    if (wanted->IsReady()) return wanted;
  }
  return DrawIfTimeIsLeft(source, *wanted, textsRasterised_,
                          [&] { return text->Rasterise(wanted->textArea, wanted->width, wanted->height); });
}

// The area is a whole number of pixels from the centre of the box, with one to spare on each side.
Raster& RasterCache::WantText(Source& source, float scale) {
  const Rect ink = source.text->ink();
  float density = Stepped(scale) * pixelsPerUnit_;
  density *= Reduction(ink.Size() * density + Vec2{4, 4}, kMaxPixels);
  const Rect pixels{{std::floor(ink.min.x * density) - 1, std::floor(ink.min.y * density) - 1},
                    {std::ceil(ink.max.x * density) + 1, std::ceil(ink.max.y * density) + 1}};
  Raster& raster = Want(source, ToInt(pixels.Size().x), ToInt(pixels.Size().y));
  if (!raster.IsReady()) raster.textArea = {pixels.min / density, pixels.max / density};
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
    if (!raster.IsReady()) continue;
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
      for (const Slot& slot : raster.slots) atlas_.Remove(slot);
      return true;
    });
  }
  std::erase_if(sources_, [](const auto& entry) { return entry.second.rasters.empty(); });
}

// A full page is cleared of what is not on screen before another is begun, because one page is one batch.
const Raster* RasterCache::Store(Raster& raster, Bitmap bitmap) {
  Use(raster);
  std::optional<Slot> slot = atlas_.Reserve(bitmap.width, bitmap.height, false);
  for (const int idleFrames : {kIdleFrames, 0}) {
    if (slot) break;
    Evict([&](const Source&, const Raster& other) { return frame_ - other.lastUsed > idleFrames; });
    slot = atlas_.Reserve(bitmap.width, bitmap.height, idleFrames == 0);
  }
  if (!slot) return nullptr;
  raster.slots = {*slot};
  atlas_.Fill(*slot, std::move(bitmap));
  return &raster;
}

void RasterCache::Tidy() {
  Evict([&](const Source& source, const Raster& raster) {
    if (!raster.IsReady() || source.text.use_count() == 1) return true;
    return raster.slots.front().isAlone && atlas_.largeBytes() > kLargeBudgetBytes;
  });
}

}  // namespace gorvik
