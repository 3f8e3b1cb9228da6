#include <benchmark/benchmark.h>

#include "data/data_manager.h"
#include "dev/driver.h"
#include "dev/late_game.h"
#include "engine/engine.h"
#include "ui/bottom_menu_page.h"
#include "ui/infinite_scroll.h"
#include "ui/menu_support.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

// The worst case: every trash kind is owned at its first level, and all of its levels are affordable.
void UpdateAllContent(benchmark::State& state) {
  Driver game;
  game.BootToMainScreen([](Player& player) {
    LateGame(player);
    player.unlocked_Trash.clear();
    for (int& level : player.upgrade_Trash) {
      player.unlocked_Trash.push_back(static_cast<int>(player.unlocked_Trash.size()));
      level = 0;
    }
    player.money = 1e200;
  });
  Hub().nowCount = static_cast<int>(state.range());
  for ([[maybe_unused]] auto round : state) Menu().UpdateAllContent(false);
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
  state.counters["nodesMade"] = game.engine().CountNodes() - nodes;
}
BENCHMARK(ScrollVehicleList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvik
