#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "core/trash_object.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/bench/figures.h"
#include "dev/bench/frame_log.h"
#include "dev/driver.h"
#include "dev/late_game.h"
#include "engine/engine.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody.h"
#include "progression/fever_manager.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

constexpr int kItems = 300;

// The wall clock, since Box2D may step on a thread of its own.
template <class Work>
double TimeOf(Work work) {
  const Timing start = Timing::Now();
  work();
  return (Timing::Now() - start).wall;
}

void InLargestBin(Player& player) {
  LateGame(player);
  player.nowUsedBin = Data().theme.ReturnToID(player.nowUsedTheme)->using_bin.back();
  const int bin = Data().bin.ReturnIndex(player.nowUsedBin);
  AddOnce(player.unlocked_Bin, bin);
  player.upgrade_Bin[bin] = Data().bin.listbinRow[bin].u_max_level;
}

// The items are squashed, or so many would not go in.
void FillBin(Driver& game) {
  ObjectDropController& drop = *Hub().objectDrop;
  for (int kind = 0; Count(drop.nowEnableTrashs) < kItems; ++kind) {
    TrashObject& item = drop.Spawn(drop.dropTable[kind % drop.dropTable.size()]);
    item.Hit(item.maxHP);
    game.Step(3);
  }
  game.Wait(2);
}

// What the rest of a frame costs against one physics step.
void FrameWith300ItemsAwake(benchmark::State& state) {
  Driver game;
  game.BootToMainScreen(InLargestBin);
  ObjectDropController& drop = *Hub().objectDrop;
  drop.DropStop();
  FillBin(game);

  // Stepped by hand, to time it apart from the rest: the late update sets the next step up, and the fixed
  // update finishes it.
  auto& space = *Hub().trashCanParents->FindInParents<PhysicsSpace>();
  space.SetEnabled(false);
  double physics = 0;
  double logic = 0;
  for ([[maybe_unused]] auto frame : state) {
    for (TrashObject* item : drop.nowEnableTrashs) item->node().Get<Rigidbody>().SetAngularVelocity(1);
    physics += TimeOf([&] {
      space.LateUpdate();
      space.FixedUpdate();
    });
    logic += TimeOf([&] { game.Step(); });
  }
  state.counters["logic per physics"] = logic / physics;
  AtMost(state, "logic per physics", 0.5);
  state.counters["awake"] = static_cast<double>(std::ranges::count_if(
      drop.nowEnableTrashs, [](TrashObject* item) { return item->node().Get<Rigidbody>().IsAwake(); }));
}
BENCHMARK(FrameWith300ItemsAwake);

// Trash keeps falling on the pile, whose oldest items are taken away to make room, and the press comes down
// every five seconds.
void FeverWithListOpen(benchmark::State& state) {
  constexpr int kRounds = 4;
  constexpr int kFramesPerRound = 5 * kFramesPerSecond;
  FrameLog log;
  Driver game;
  log.Watch(game, FrameLog::Shown::BusyFrames);
  game.BootToMainScreen(InLargestBin);
  FillBin(game);
  FeverManager& fever = *Hub().feverManager;
  fever.feverCharge = FeverManager::kFull;
  game.Tap("FeverManager.animBtn");
  game.Tap("bottomMenuButtons[1].myBtn");
  game.Wait(1);

  log.Clear();
  log.Watch(game, FrameLog::Shown::EveryFrame);
  ObjectDropController& drop = *Hub().objectDrop;
  int fewest = kItems;
  for ([[maybe_unused]] auto once : state) {
    for (int frame = 0; frame < kRounds * kFramesPerRound; ++frame) {
      fever.feverCharge = FeverManager::kFull;
      while (Count(drop.nowEnableTrashs) > kItems) drop.ReturnTrash(*drop.nowEnableTrashs.front());
      fewest = std::min(fewest, Count(drop.nowEnableTrashs));
      if (frame % kFramesPerRound == 0) game.Tap("skillBtn");
      game.Step();
    }
  }
  if (!fever.onNow || !Hub().bottomMenuManager->onBottomPage) {
    return state.SkipWithError("the fever has ended or the list has closed");
  }
  state.counters["fewest items"] = fewest;
  state.counters["median work before the GL driver, CPU ms"] = Percentile(log.workBeforeDriver(), 0.5).cpu;
  Report(state, "p99 of the work before the GL driver", Percentile(log.workBeforeDriver(), 0.99), 4);
  log.ReportWorstFrame(state);
  ReportPeakMemory(state);
}
BENCHMARK(FeverWithListOpen)->Iterations(1);

// Filling, pressing and selling without drawing.
void OrdinaryPlay(benchmark::State& state) {
  Driver game;
  game.BootToMainScreen([](Player& player) {
    LateGame(player);
    OwnEveryVehicle(player);
  });
  const double start = game.engine().time();
  for ([[maybe_unused]] auto round : state) {
    for (int press = 0; press < 2; ++press) {
      game.Wait(10);
      game.Tap("skillBtn");
    }
    game.Tap("sellingBtn");
  }
  state.counters["game seconds per second"] = {game.engine().time() - start, benchmark::Counter::kIsRate};
  AtLeast(state, "game seconds per second", 100);
}
BENCHMARK(OrdinaryPlay)->UseRealTime();

}  // namespace
}  // namespace gorvik
