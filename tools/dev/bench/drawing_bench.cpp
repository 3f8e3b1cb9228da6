/*
 * Measures what a crowded screen costs per frame before the GL driver, and how many draw calls,
 * text layouts and rasterisations it takes. BusyScreen fills an engine's canvas once, and its
 * Frame then turns the items, steps the engine and prepares the renderer under a clock of its own.
 * Each benchmark builds a fresh screen and hands Measure a change to make before each measured
 * frame: SteadyFrame sets the same text again and again, RunningCounter a new one each time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/app.h"
#include "dev/bench/figures.h"
#include "engine/engine.h"
#include "engine/rendering/renderer.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

constexpr int kItems = 300;
constexpr int kItemKinds = 40;
constexpr int kFirstTrash = 1001;
constexpr int kFirstTheme = 3001;
constexpr int kFrames = 360;
constexpr int kWarmUpFrames = 30;
constexpr int kMostDrawCalls = 60;

// Rows differ in picture, title, gauge and price: row 3 shows picture 1004, "Item 3", "3 / 25" and
// a price of 375.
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
  BusyScreen() {
    engine.SetWindowSize({540, 960});
    Node& canvas = engine.canvas();
    kit::Icon(canvas, Place::Sized(1000, 2100), std::to_string(kFirstTheme));
    for (int i = 0; i < kItems; ++i) {
      const float side = engine.random.Range(40.0f, 80.0f);
      const Place place = Place::Center(engine.random.Range(-300.0f, 300.0f),
                                        engine.random.Range(-100.0f, 500.0f), side, side);
      // Pictures repeat after 40 items, so items 0, 40 and 80 all show 1001. The node is kept for
      // Frame to turn.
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
    // The clock stops before Present, so the driver's share stays out of the result although the
    // frame is still drawn.
    const std::chrono::duration<double> work = std::chrono::steady_clock::now() - start;
    renderer.Present();
    return work.count();
  }

  // Times one frame per iteration, each after `change`, and reports what those frames cost.
  template <class Change>
  void Measure(benchmark::State& state, Change change) {
    // The warm-up keeps the cost of the first frames out of the figures. It runs without `change`,
    // so the first text that `change` sets is laid out among the measured frames.
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    const RenderStats before = renderer.stats();
    const int layoutsBefore = engine.fonts().layoutCount();
    int drawCalls = 0;
    for (int frame = 0; state.KeepRunning(); ++frame) {
      change(frame);
      // The benchmark must be registered with UseManualTime for this to count. What `change`
      // itself takes is left out, since the clock starts inside Frame.
      state.SetIterationTime(Frame());
      // Draw calls are read frame by frame and the highest is kept, whereas the text counts are
      // running totals and need their earlier value subtracted.
      drawCalls = std::max(drawCalls, renderer.stats().drawCalls);
    }
    state.counters["draw calls"] = drawCalls;
    state.counters["texts laid out"] = engine.fonts().layoutCount() - layoutsBefore;
    state.counters["texts rasterised"] = renderer.stats().textsRasterised - before.textsRasterised;
    AtMost(state, "draw calls", kMostDrawCalls);
  }

  // The renderer is built on the engine, so the engine has to be declared first; it is then also
  // destroyed last.
  Engine engine{FindAssetFolder({}), 1};
  Renderer renderer{engine};
  Text* coins = nullptr;

 private:
  std::vector<Node*> items_;
};

// The frame must cost the same however many hidden pages there are.
void SteadyFrame(benchmark::State& state) {
  BusyScreen screen;
  // Each page holds a list of twelve rows, so 100 pages add 1,200 rows.
  for (int i = 0; i < state.range(0); ++i) {
    AddList(kit::Page(screen.engine.canvas(), "Page " + std::to_string(i)).body, Place::Fill(10));
  }
  screen.Measure(state, [&](int) { screen.coins->SetText("12.48M"); });
  state.counters["nodes"] = screen.engine.CountNodes();
  // The one is the counter's first and only value.
  for (const char* count : {"texts laid out", "texts rasterised"}) AtMost(state, count, 1);
}
BENCHMARK(SteadyFrame)->ArgName("hiddenPages")->Arg(0)->Arg(100)->Iterations(kFrames)->UseManualTime();

void RunningCounter(benchmark::State& state) {
  BusyScreen screen;
  // The text runs 0, 137, 274 and so on up to 49183, new in every frame. The text counts are
  // therefore reported without a limit, and only the draw calls have one.
  screen.Measure(state, [&](int frame) { screen.coins->SetText(std::to_string(frame * 137)); });
}
BENCHMARK(RunningCounter)->Iterations(kFrames)->UseManualTime();

}  // namespace
}  // namespace gorvik
