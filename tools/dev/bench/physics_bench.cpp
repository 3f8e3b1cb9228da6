/*
 * Times one engine step with 300 bodies in a bin, in three states: moved before each step, left to
 * rest, and inactive. Each run builds its own world and steps it through the settling frames
 * before the measured loop, so the fall into the bin is not counted.
 */
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody.h"

namespace gorvik {
namespace {

constexpr int kItems = 300;
constexpr int kColumns = 15;
constexpr int kFramesToSettle = 20 * kFramesPerSecond;

enum class Pile { Shaken, Asleep, Pooled };

Node& BuildFullBin(Node& world, bool itemsActive) {
  world.Add<PhysicsSpace>();
  Node& bin = world.AddChild();
  bin.Add<Collider>().SetBox({6, 1}, {0, -0.5f});
  for (float x : {-3.5f, 3.5f}) bin.Add<Collider>().SetBox({1, 20}, {x, 9});
  for (int i = 0; i < kItems; ++i) {
    const int row = i / kColumns;
    Node& item = bin.AddChild();
    // Fifteen columns centred on 0 and twenty rows upwards: item 0 starts at (-2.66, 0.38) and
    // item 299 at (2.66, 7.6).
    item.SetPosition(Vec2{static_cast<float>(i % kColumns - 7), static_cast<float>(row + 1)} * 0.38f);
    item.Add<Rigidbody>();
    item.AddChild().Add<Collider>().SetBox({0.33f, 0.3f});
    item.SetActive(itemsActive);
  }
  return bin;
}

void FrameWith300Bodies(benchmark::State& state, Pile pile) {
  Engine engine(FindAssetFolder(), 1);
  Node& bin = BuildFullBin(engine.world(), pile != Pile::Pooled);
  for (int frame = 0; frame < kFramesToSettle; ++frame) engine.Step();
  for ([[maybe_unused]] auto iteration : state) {
    // The offset runs from 0 to 0.06 by the remainder of the frame number: frame 10 gives 0.03.
    if (pile == Pile::Shaken) bin.SetPosition({static_cast<float>(engine.frame() % 7) / 100, 0});
    engine.Step();
  }
  state.counters["bodies"] = CountBodies(engine.world());
}

BENCHMARK_CAPTURE(FrameWith300Bodies, shaken, Pile::Shaken);
BENCHMARK_CAPTURE(FrameWith300Bodies, asleep, Pile::Asleep);
BENCHMARK_CAPTURE(FrameWith300Bodies, pooled, Pile::Pooled);

}  // namespace
}  // namespace gorvik
