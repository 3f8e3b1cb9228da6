#include <benchmark/benchmark.h>

#include "app/app.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "dev/bench/figures.h"
#include "dev/temp_folder.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

// A new player on the shipped tables, saved to a real disk.
struct NewGame {
  TempFolder folder;
  Platform platform{{.dataFolder = folder.path, .clock = std::make_shared<Clock>(DateTime(2025, 1, 1))}};
  DataManager data{{.assetsFolder = FindAssetFolder()}};
};

void LoadTables(benchmark::State& state) {
  const std::string folder = FindAssetFolder();
  for (auto _ : state) benchmark::DoNotOptimize(LoadJsonData(folder));
  AtMost(state, kWallTime, 100);
}
BENCHMARK(LoadTables);

// Waiting for the disk is included.
void SaveRecord(benchmark::State& state) {
  NewGame game;
  for (auto _ : state) {
    // An unchanged record would spare the preferences their write.
    game.data.player.money += 1;
    game.data.SaveData();
  }
  AtMost(state, kWallTime, 3);
}
BENCHMARK(SaveRecord)->UseRealTime();

// The time must not grow with the number of rows.
void LookUpText(benchmark::State& state) {
  NewGame game;
  const int count = static_cast<int>(state.range());
  StringTables& table = game.data.stringTable;
  table.liststringtableRow.clear();
  for (int id = 0; id < count; ++id) table.liststringtableRow.push_back({.id = id, .en = "text"});
  table.SetDictionary();

  int id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Tr(id).size());
    id = (id + 1) % count;
  }
}
BENCHMARK(LookUpText)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace gorvik
