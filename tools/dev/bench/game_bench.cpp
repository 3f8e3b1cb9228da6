#include <cstdlib>
#include <string>

#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "core/trash_can_changer.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/bench/figures.h"
#include "dev/bench/frame_log.h"
#include "dev/gallery/gallery.h"
#include "dev/late_game.h"
#include "engine/engine.h"
#include "engine/rendering/renderer.h"
#include "engine/window.h"
#include "ui/battery_save_mode_manager.h"

namespace gorvik {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kWorstPagesShown = 5;

// It counts from the start of the process, so `bench` gives it a process of its own.
void FirstFrame(benchmark::State& state, const char* language) {
  Driver game;
  game.options.language = language;
  for ([[maybe_unused]] auto once : state) {
    game.Start();
    game.renderer().Prepare();
    game.renderer().Present();
  }
  Report(state, "from the start of the process", Timing::SinceProcessStart(), 500);
}
BENCHMARK_CAPTURE(FirstFrame, en, "en")->Iterations(1);
BENCHMARK_CAPTURE(FirstFrame, ko, "ko")->Iterations(1);

// As the game opens on a desktop, with the window's own GL and a fresh data folder. It measures only where
// there is a display, such as that of xvfb-run.
void FirstFrameInWindow(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    for ([[maybe_unused]] auto once : state) state.SetLabel("(not measured: there is no display)");
    return;
  }
  TempFolder data;
  for ([[maybe_unused]] auto once : state) {
    App app({.dataFolder = data.path, .language = "en"});
    Window window(app.engine(), "Gorvik");
    window.PumpEvents();
    app.Step();
    window.Draw();
    Report(state, "from the start of the process", Timing::SinceProcessStart(), 500);
  }
}
BENCHMARK(FirstFrameInWindow)->Iterations(1);

// Each page of the gallery is opened in a game of its own, so none finds its pictures or texts ready.
void EveryPage(benchmark::State& state, const char* language) {
  FrameLog log;
  for ([[maybe_unused]] auto once : state) {
    for (const GalleryPage& page : GalleryPages::All()) {
      Driver game;
      game.options.settings = page.settings;
      game.options.language = language;
      log.Watch(game, FrameLog::Shown::BusyFrames, page.name);
      Reach(page, game);
    }
  }
  log.ReportWorstFrame(state);
  log.ReportPlaces(state, kWorstPagesShown);
}
BENCHMARK_CAPTURE(EveryPage, en, "en")->Iterations(1);
BENCHMARK_CAPTURE(EveryPage, ko, "ko")->Iterations(1);

void LookThroughTabs(Driver& game) {
  for (int tab = 1; tab <= 5; ++tab) {
    game.TapWhenReady("bottomMenuButtons[" + std::to_string(tab) + "].myBtn");
    game.Wait(0.6);
  }
}

// One game travels through all the themes and opens its lists in each. The argument is the window's height.
void EveryTheme(benchmark::State& state) {
  FrameLog log;
  Driver game;
  const auto height = static_cast<float>(state.range());
  game.windowSize = {height * 9 / 16, height};
  log.Watch(game, FrameLog::Shown::BusyFrames, "the start");
  game.BootToMainScreen(OwnEveryVehicle);
  for ([[maybe_unused]] auto once : state) {
    for (const Themes::Theme& theme : Data().theme.listthemeRow) {
      if (theme.theme_id == Record().nowUsedTheme) continue;
      log.Watch(game, FrameLog::Shown::BusyFrames, "theme " + std::to_string(theme.theme_id));
      AddOnce(Record().unlocked_Bin, Data().bin.ReturnIndex(theme.using_bin.front()));
      Hub().trashCanChanger->OnStartChangeSquence(theme.using_bin.front());
      game.WaitUntil([] { return !Hub().nowChanged; });
      game.Wait(1);
      while (game.BackStackDepth() > 0) game.PressKey(Key::Back);
      LookThroughTabs(game);
      if (Record().nowUsedTheme != theme.theme_id) return state.SkipWithError("a theme was not reached");
    }
  }
  log.ReportWorstFrame(state);
  log.ReportPlaces(state, kWorstPagesShown);
  ReportPeakMemory(state);
}
BENCHMARK(EveryTheme)->ArgName("height")->Arg(960)->Arg(1920)->Iterations(1);

// The battery saver is kept away and a frame is drawn every few seconds, so that the renderer's caches turn
// over as well.
void PlayUnattended(Driver& game, int hours) {
  constexpr int kSecondsPerPicture = 5;
  for (int second = 0; second < hours * kSecondsPerHour; second += kSecondsPerPicture) {
    Hub().batterySaveModeManager->timer = BatterySaveModeManager::kSecondsToSaver;
    game.Wait(kSecondsPerPicture);
    game.renderer().Prepare();
  }
  game.renderer().Present();
}

void ReportGrowth(benchmark::State& state, const std::string& what, double first, double last) {
  const std::string growth = what + ", growth after the first hour, %";
  state.counters[what + " after the first hour"] = first;
  state.counters[growth] = (last / first - 1) * 100;
  AtMost(state, growth, 5);
}

void EightHoursOfAutoMode(benchmark::State& state) {
  Driver game;
  game.BootToMainScreen([](Player& player) {
    LateGame(player);
    OwnEveryVehicle(player);
    player.otherData.playerAuto_Sell = 1;
  });
  if (!Hub().onAutoMode) game.Tap("autoSellBtn.myBtn");
  for ([[maybe_unused]] auto once : state) {
    PlayUnattended(game, 1);
    const int nodes = game.engine().CountNodes();
    const double memory = ResidentMegabytes();
    PlayUnattended(game, 6);
    const double money = Record().money;
    PlayUnattended(game, 1);
    if (!Hub().onAutoMode || Record().money <= money) return state.SkipWithError("auto mode has stopped");
    ReportGrowth(state, "nodes", nodes, game.engine().CountNodes());
    ReportGrowth(state, "resident MB", memory, ResidentMegabytes());
  }
  ReportPeakMemory(state);
}
BENCHMARK(EightHoursOfAutoMode)->Iterations(1);

}  // namespace
}  // namespace gorvik
