/*
 * A thread draws the bands into a queue and SendBand takes them out, one texture each. The mutex
 * guards the queue and the stop flag; rowsSent_ and bands belong to the sender, which finds each
 * band's limits again with BandFrom.
 */
#include "engine/rendering/picture_job.h"

#include <algorithm>
#include <utility>

#include "engine/drawing/pictures.h"

namespace gorvik {
namespace {

constexpr int kPixelsPerBand = 300'000;
constexpr std::size_t kMostBandsAhead = 2;

}  // namespace

PictureJob::PictureJob(const Picture& drawn, int columns, int rows)
    : picture(drawn), width(columns), height(rows), drawer_(&PictureJob::Draw, this) {}

PictureJob::~PictureJob() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  drawer_.join();
}

PictureJob::Rows PictureJob::BandFrom(int first) const {
  // At width 1000 the band from 300 ends at 600 and is drawn from 299 to 601.
  const int end = std::min(first + std::max(1, kPixelsPerBand / width), height);
  return {std::max(first - 1, 0), end, std::min(end + 1, height)};
}

// With a row of each neighbour, the filtering shows no seam.
void PictureJob::Draw() {
  for (int first = 0; first < height;) {
    const Rows rows = BandFrom(first);
    Bitmap band = picture.RasteriseRows(width, height, rows.top, rows.bottom - rows.top);
    std::unique_lock lock(mutex_);
    // The band is drawn before the wait, so a third may be ready beside the two queued.
    changed_.wait(lock, [&] { return stopping_ || drawn_.size() < kMostBandsAhead; });
    if (stopping_) return;
    drawn_.push_back(std::move(band));
    changed_.notify_all();
    first = rows.end;
  }
}

bool PictureJob::IsDrawn() {
  const std::lock_guard lock(mutex_);
  return !drawn_.empty();
}

void PictureJob::SendBand(Atlas& atlas) {
  Bitmap band(0, 0);
  {
    std::unique_lock lock(mutex_);
    // Once all bands are sent this would wait for good, so callers must heed IsDone.
    changed_.wait(lock, [&] { return !drawn_.empty(); });
    band = std::move(drawn_.front());
    drawn_.pop_front();
  }
  changed_.notify_all();
  const Rows rows = BandFrom(rowsSent_);

  std::optional<Slot> slot = atlas.ReserveAlone(band.width, band.height);
  rowsSent_ = slot ? rows.end : height;
  if (!slot) {
    // Waiting pixels must leave before their textures are removed.
    atlas.Upload();
    for (const Slot& sent : std::exchange(bands, {})) atlas.Remove(sent);
    return;
  }
  const auto share = [](int part, int of) { return static_cast<float>(part) / static_cast<float>(of); };
  // With 1000 rows, a band from 299 to 601 gets -299/302 to 701/302, so row 299 falls on 0.
  slot->uv = {{0, share(-rows.top, band.height)}, {1, share(height - rows.top, band.height)}};
  slot->bandEnd = share(rows.end, height);
  atlas.Fill(bands.emplace_back(*slot), std::move(band));
}

}  // namespace gorvik
