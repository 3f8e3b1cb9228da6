#include <benchmark/benchmark.h>

#include <ctime>

#include "app/frame_pacer.h"
#include "data/data_manager.h"
#include "dev/bench/figures.h"
#include "dev/driver.h"
#include "dev/late_game.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/rendering/renderer.h"
#include "shop/gatcha_manager.h"
#include "ui/battery_save_mode_manager.h"
#include "ui/bottom_menu_page.h"
#include "ui/infinite_scroll.h"
#include "ui/menu_support.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

// Some pages are built only when they are first opened.
void VisitEveryPage(Driver& game) {
  for (const char* entry : {"gachaBtn", "DailyQuestManager.openBtn", "techBottomBtn.myBtn"}) {
    if (!Hub().uiStack.empty()) game.PressKey(Key::Back);
    game.TapWhenReady(entry);
    game.Wait(1);
  }
  game.Tap("realEstateBtn");
  game.Wait(1);
}

// The worst case: every page is built, every trash kind is owned at its first level, and all of its levels
// are affordable.
void UpdateAllContent(benchmark::State& state) {
  Driver game;
  game.BootToMainScreen([](Player& player) {
    LateGame(player);
    OwnBuildings(player, 12);
    player.unlocked_Trash.clear();
    for (int& level : player.upgrade_Trash) {
      player.unlocked_Trash.push_back(static_cast<int>(player.unlocked_Trash.size()));
      level = 0;
    }
    player.money = 1e200;
  });
  VisitEveryPage(game);
  if (!Hub().gachaManager->isLoad) return state.SkipWithError("the gacha page is not built");
  Hub().nowCount = static_cast<int>(state.range());
  for ([[maybe_unused]] auto round : state) Menu().UpdateAllContent(false);
  AtMost(state, kCpuTime, 1);
}
BENCHMARK(UpdateAllContent)->ArgName("mode")->Arg(kBuyOne)->Arg(kBuyMaximum)->Unit(benchmark::kMillisecond);

// One round scrolls the longest list to its end and back, a row at a time.
void ScrollVehicleList(benchmark::State& state) {
  Driver game;
  game.BootToMainScreen(LateGame);
  Menu().OpenBottomPage(BottomMenuManager::kVehiclePage);
  InfiniteScroll& list = *Menu().bottomMenuPages[BottomMenuManager::kVehiclePage]->infiniteScroll;
  const int nodes = game.engine().CountNodes();
  for ([[maybe_unused]] auto round : state) {
    for (int row = 0; row < list.dataListCount(); ++row) list.ScrollToRow(row);
    for (int row = list.dataListCount() - 1; row >= 0; --row) list.ScrollToRow(row);
  }
  state.counters["nodes made"] = game.engine().CountNodes() - nodes;
  AtMost(state, "nodes made", 0);
}
BENCHMARK(ScrollVehicleList)->Unit(benchmark::kMillisecond);

// The processor time of all threads for some seconds of play, with a picture every so many steps, or none.
double CpuSecondsOfPlay(Driver& game, int stepsPerPicture) {
  constexpr int kSteps = 3 * kFramesPerSecond;
  const std::clock_t start = std::clock();
  for (int step = 0; step < kSteps; ++step) {
    game.Step();
    if (stepsPerPicture == 0 || step % stepsPerPicture != 0) continue;
    game.renderer().Prepare();
    game.renderer().Present();
  }
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// "minimised" and "saver" are shares of what normal play costs, drawn as often as the window draws them.
void RestingCpu(benchmark::State& state) {
  Driver game;
  game.BootToMainScreen(LateGame);
  CpuSecondsOfPlay(game, 1);
  for ([[maybe_unused]] auto round : state) {
    const double playing = CpuSecondsOfPlay(game, 1);
    state.counters["minimised"] = CpuSecondsOfPlay(game, 0) / playing;
    Hub().batterySaveModeManager->OnPage();
    state.counters["saver"] =
        CpuSecondsOfPlay(game, ToInt(kRestingDrawInterval * kFramesPerSecond)) / playing;
  }
  for (const char* share : {"minimised", "saver"}) AtMost(state, share, 0.2);
}
BENCHMARK(RestingCpu)->Iterations(1);

}  // namespace
}  // namespace gorvik
