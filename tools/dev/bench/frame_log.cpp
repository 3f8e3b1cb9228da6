/*
 * Takes over the running of a game's frames to time them and draw some or all, then turns the
 * times into a benchmark's counters. Watch installs a function in the driver that steps the app,
 * prepares the renderer, presents if called for and stores the timings. Watching again replaces
 * that function, and so the place to which later frames are booked, while the stored times go on
 * growing. The reports read what has been gathered so far.
 */
#include "dev/bench/frame_log.h"

#include <algorithm>
#include <functional>

#include "core/game_manager.h"
#include "dev/driver.h"
#include "engine/engine.h"
#include "engine/rendering/renderer.h"

namespace gorvik {
namespace {

constexpr double kLongestFrameMs = 50;
constexpr double kBusyMs = 3;
// The driver compiles its shaders during the first frames that it is given.
constexpr int kFirstFrames = 2;

}  // namespace

void FrameLog::Watch(Driver& game, Shown shown, const std::string& place) {
  // `place` is captured by value because callers pass temporary strings, while the log and the
  // game are only pointed to.
  game.runFrame = [this, &game, shown, place](App& app) {
    Renderer& renderer = game.renderer();
    const std::size_t texturesBefore = renderer.stats().textureBytes;
    const Timing start = Timing::Now();
    app.engine().drawsFrames = true;
    app.Step();
    renderer.Prepare();
    const Timing work = Timing::Now() - start;
    // Under BusyFrames a later frame is presented only if its work took over 3 ms of CPU or its
    // textures grew.
    if (shown == Shown::EveryFrame || app.engine().frame() <= kFirstFrames || work.cpu > kBusyMs ||
        renderer.stats().textureBytes > texturesBefore) {
      renderer.Present();
    }
    const Timing whole = Timing::Now() - start;

    // Frames before play has begun are drawn but not stored.
    if (!GameManager::instance || !Hub().onPlay) return;
    work_.push_back(work);
    whole_.push_back(whole);
    Timing& worstHere = worstByPlace_[place];
    // The two maxima are taken apart and may come from different frames: 20 wall with 5 CPU, then
    // 10 with 8, gives 20 and 8.
    worstHere = {std::max(worstHere.wall, whole.wall), std::max(worstHere.cpu, whole.cpu)};
    if (whole.cpu <= worstCpu_) return;
    worstCpu_ = whole.cpu;
    worstPlace_ = place;
  };
}

void FrameLog::ReportWorstFrame(benchmark::State& state) const {
  state.counters["frames"] = static_cast<double>(whole_.size());
  Report(state, "worst frame, GL driver included", Percentile(whole_, 1), kLongestFrameMs);
  if (!worstPlace_.empty()) state.SetLabel("(most CPU at " + worstPlace_ + ")");
}

void FrameLog::ReportPlaces(benchmark::State& state, int count) const {
  std::vector<std::pair<std::string, Timing>> places(worstByPlace_.begin(), worstByPlace_.end());
  if (places.empty()) return;
  std::vector<Timing> worst;
  worst.reserve(places.size());
  for (const auto& [place, timing] : places) worst.push_back(timing);
  const Timing median = Percentile(worst, 0.5);
  state.counters["places"] = static_cast<double>(places.size());
  state.counters["median of the places' worst frames, CPU ms"] = median.cpu;
  state.counters["median of the places' worst frames, wall ms"] = median.wall;
  std::ranges::sort(places, std::greater{}, [](const auto& place) { return place.second.cpu; });
  // The cut comes after the median, which thus covers all places. Taking the smaller number keeps
  // resize from adding empty places when there are fewer than `count`.
  places.resize(std::min<std::size_t>(places.size(), count));
  for (const auto& [place, timing] : places)
    state.counters["worst frame at " + place + ", CPU ms"] = timing.cpu;
}

}  // namespace gorvik
