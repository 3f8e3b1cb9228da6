#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "core/trash_object.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/driver.h"
#include "dev/late_game.h"
#include "engine/engine.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody.h"

namespace gorvik {
namespace {

constexpr int kItems = 300;

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void InLargestBin(Player& player) {
  LateGame(player);
  player.nowUsedBin = Data().theme.ReturnToID(player.nowUsedTheme)->using_bin.back();
  const int bin = Data().bin.ReturnIndex(player.nowUsedBin);
  AddOnce(player.unlocked_Bin, bin);
  player.upgrade_Bin[bin] = Data().bin.listbinRow[bin].u_max_level;
}

// "logicPerPhysics" is what the rest of a frame costs against one physics step. It should stay below 0.5.
void FrameWith300ItemsAwake(benchmark::State& state) {
  Driver game;
  game.BootToMainScreen(InLargestBin);
  ObjectDropController& drop = *Hub().objectDrop;
  drop.DropStop();
  while (Count(drop.nowEnableTrashs) < kItems) {
    TrashObject& item = drop.Spawn(drop.dropTable.back());
    item.Hit(item.maxHP);
    game.Step(3);
  }
  game.Wait(2);

  // Stepped by hand, to time it apart from the rest.
  auto& space = *Hub().trashCanParents->FindInParents<PhysicsSpace>();
  space.SetEnabled(false);
  double physics = 0;
  double logic = 0;
  for ([[maybe_unused]] auto frame : state) {
    for (TrashObject* item : drop.nowEnableTrashs) item->node().Get<Rigidbody>().SetAngularVelocity(1);
    physics += SecondsOf([&] { space.FixedUpdate(); });
    logic += SecondsOf([&] {
      game.Step();
      space.LateUpdate();
    });
  }
  state.counters["logicSeconds"] = {logic, benchmark::Counter::kAvgIterations};
  state.counters["logicPerPhysics"] = logic / physics;
  state.counters["awake"] = static_cast<double>(std::ranges::count_if(
      drop.nowEnableTrashs, [](TrashObject* item) { return item->node().Get<Rigidbody>().IsAwake(); }));
}
BENCHMARK(FrameWith300ItemsAwake);

// Filling, pressing and selling without drawing. "gameSeconds" should pass 100 per second.
void OrdinaryPlay(benchmark::State& state) {
  Driver game;
  game.BootToMainScreen([](Player& player) {
    LateGame(player);
    for (int index = 0; index < Count(Data().vehicle.listvehicleRow); ++index)
      AddOnce(player.unlocked_Vehicle, index);
  });
  const double start = game.engine().time();
  for ([[maybe_unused]] auto round : state) {
    for (int press = 0; press < 2; ++press) {
      game.Wait(10);
      game.Tap("skillBtn");
    }
    game.Tap("sellingBtn");
  }
  state.counters["gameSeconds"] = {game.engine().time() - start, benchmark::Counter::kIsRate};
}
BENCHMARK(OrdinaryPlay)->UseRealTime();

}  // namespace
}  // namespace gorvik
