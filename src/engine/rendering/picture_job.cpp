#include "engine/rendering/picture_job.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/drawing/pictures.h"

namespace gorvik {
namespace {

constexpr int kPixelsPerBand = 300'000;

}  // namespace

PictureJob::PictureJob(const Picture& drawn, int columns, int rows)
    : picture(drawn),
      width(columns),
      height(rows),
      drawing_(std::async(std::launch::async, &Picture::Rasterise, &drawn, columns, rows)) {}

bool PictureJob::IsDrawn() const {
  return bitmap_ || drawing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PictureJob::SendBand(Atlas& atlas) {
  if (!bitmap_) bitmap_ = drawing_.get();
  const int end = std::min(rowsSent_ + kPixelsPerBand / width, height);
  // With a row of each neighbour, the filtering shows no seam.
  const int top = std::max(rowsSent_ - 1, 0);
  Bitmap band(width, std::min(end + 1, height) - top);
  std::copy_n(bitmap_->Row(top), band.pixels.size(), band.pixels.begin());

  std::optional<Slot> slot = atlas.ReserveAlone(band.width, band.height);
  rowsSent_ = slot ? end : height;
  if (!slot) {
    atlas.Upload();
    for (const Slot& sent : std::exchange(bands, {})) atlas.Remove(sent);
    return;
  }
  const auto share = [](int rows, int of) { return static_cast<float>(rows) / static_cast<float>(of); };
  slot->uv = {{0, share(-top, band.height)}, {1, share(height - top, band.height)}};
  slot->bandEnd = share(end, height);
  atlas.Fill(bands.emplace_back(*slot), std::move(band));
}

}  // namespace gorvik
