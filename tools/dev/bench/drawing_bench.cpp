#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/rendering/renderer.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

constexpr int kItems = 300;
constexpr int kItemKinds = 40;
constexpr int kFirstTrash = 1001;
constexpr int kFirstTheme = 3001;
constexpr int kThemes = 12;
constexpr int kFrames = 360;
constexpr int kWarmUpFrames = 30;
constexpr int kMostDrawCalls = 60;

void AddList(Node& parent, const Place& place) {
  ScrollView& list = kit::ScrollList(parent, place);
  for (int i = 0; i < 12; ++i) {
    const kit::RowView row = kit::ListRow(list.content().AddChild(Place::Sized(660, 120)));
    row.icon.SetPicture(std::to_string(kFirstTrash + i));
    row.title.SetText("Item " + std::to_string(i));
    kit::Gauge(row.details, Place::BottomBar(4, 32)).label.SetText(std::to_string(i) + " / 25");
    kit::PriceButton(row.action, Place::Fill(), "coin", std::to_string(i * 125));
  }
}

// A busy frame made of the game's own art and kit: a theme, a heap of tumbling items, counters and a list.
class BusyScreen {
 public:
  explicit BusyScreen(Vec2 window = {540, 960}) {
    engine.SetWindowSize(window);
    Node& canvas = engine.canvas();
    theme = &kit::Icon(canvas, Place::Sized(1000, 2100), std::to_string(kFirstTheme));
    for (int i = 0; i < kItems; ++i) {
      const float side = engine.random.Range(40.0f, 80.0f);
      const Place place = Place::Center(engine.random.Range(-300.0f, 300.0f),
                                        engine.random.Range(-100.0f, 500.0f), side, side);
      items_.push_back(&kit::Icon(canvas, place, std::to_string(kFirstTrash + i % kItemKinds)).node());
    }
    coins = &kit::Counter(canvas, Place::TopLeft(30, 20, 220, 56), "coin").label;
    kit::Counter(canvas, Place::TopRight(30, 20, 220, 56), "gem").label.SetText("1,250");
    AddList(canvas, Place::BottomBar(110, 440, 10));
    kit::Tabs(canvas, Place::BottomBar(10, 90, 10), {"One", "Two", "Three", "Four"});
  }

  // Gives the seconds of work before the GL driver.
  double Frame() {
    const auto start = std::chrono::steady_clock::now();
    for (Node* item : items_) item->SetRotation(item->rotation() + 1);
    engine.Step();
    renderer.Prepare();
    const std::chrono::duration<double> work = std::chrono::steady_clock::now() - start;
    renderer.Present();
    return work.count();
  }

  // Times one frame per iteration, each after `change`, and reports what those frames cost.
  template <class Change>
  void Measure(benchmark::State& state, Change change) {
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    const RenderStats before = renderer.stats();
    const int layoutsBefore = engine.fonts().layoutCount();
    std::vector<double> times;
    int drawCalls = 0;
    while (state.KeepRunning()) {
      change(static_cast<int>(times.size()));
      state.SetIterationTime(times.emplace_back(Frame()));
      drawCalls = std::max(drawCalls, renderer.stats().drawCalls);
    }
    std::ranges::sort(times);
    const RenderStats after = renderer.stats();
    state.counters["p99Ms"] = times[times.size() * 99 / 100] * 1000;
    state.counters["worstMs"] = times.back() * 1000;
    state.counters["drawCalls"] = drawCalls;
    state.counters["layouts"] = engine.fonts().layoutCount() - layoutsBefore;
    state.counters["textRasters"] = after.textsRasterised - before.textsRasterised;
    state.counters["pictureRasters"] = after.picturesRasterised - before.picturesRasterised;
    state.counters["textureMB"] = static_cast<double>(after.textureBytes >> 20);
    if (drawCalls > kMostDrawCalls) state.SkipWithError("the sprites are not batched");
  }

  Engine engine{FindAssetFolder({}), 1};
  Renderer renderer{engine};
  Image* theme = nullptr;
  Text* coins = nullptr;

 private:
  std::vector<Node*> items_;
};

// The frame must cost the same however many hidden pages there are.
void SteadyFrame(benchmark::State& state) {
  BusyScreen screen;
  for (int i = 0; i < state.range(0); ++i) {
    AddList(kit::Page(screen.engine.canvas(), "Page " + std::to_string(i)).body, Place::Fill(10));
  }
  screen.Measure(state, [&](int) { screen.coins->SetText("12.48M"); });
  state.counters["nodes"] = screen.engine.CountNodes();
  // The one is the counter's first and only value.
  if (state.counters["layouts"] > 1 || state.counters["textRasters"] > 1) {
    state.SkipWithError("unchanged text was laid out or rasterised again");
  }
}
BENCHMARK(SteadyFrame)->ArgName("hiddenPages")->Arg(0)->Arg(100)->Iterations(kFrames)->UseManualTime();

void RunningCounter(benchmark::State& state) {
  BusyScreen screen;
  screen.Measure(state, [&](int frame) { screen.coins->SetText(std::to_string(frame * 137)); });
}
BENCHMARK(RunningCounter)->Iterations(kFrames)->UseManualTime();

// Every theme in turn, each zooming out from twice its size.
void ThemeTour(benchmark::State& state) {
  constexpr int kFramesPerTheme = kFrames / kThemes;
  const auto height = static_cast<float>(state.range(0));
  BusyScreen screen({height * 9 / 16, height});
  screen.Measure(state, [&](int frame) {
    screen.theme->SetPicture(std::to_string(kFirstTheme + frame / kFramesPerTheme));
    screen.theme->node().SetScale(std::max(1.0f, 2 - static_cast<float>(frame % kFramesPerTheme) / 15));
  });
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peakResidentMB"] = static_cast<double>(usage.ru_maxrss >> 10);
}
BENCHMARK(ThemeTour)->ArgName("height")->Arg(960)->Arg(1920)->Iterations(kFrames)->UseManualTime();

}  // namespace
}  // namespace gorvik
