/*
 * Runs a whole engine with a small scene and checks bodies, triggers and moving containers over
 * simulated time. The constructor builds the bin and its trigger zone, whose callbacks count into
 * enters and exits; a test drops boxes, lets some seconds pass with Wait and compares positions
 * and counters. Boxes dropped far from the bin, at x = 20, never touch the zone and leave the
 * counters alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody.h"

namespace gorvik {
namespace {

// A bin four units wide whose floor is at y = 0, with a trigger that fills it up to y = 3.
class PhysicsTest : public testing::Test {
 protected:
  // The pointers to space, bin and zone are filled while the scene is built, so it is loaded and
  // stepped once before a test uses them.
  PhysicsTest() {
    engine.RegisterScene("Test", [this](Scene scene) {
      space = &scene.world.Add<PhysicsSpace>();
      bin = &scene.world.AddChild();
      bin->Add<Collider>().SetBox({4, 0.2f}, {0, -0.1f});
      // Walls 0.2 thick centred at 2.1 have their inner faces at 2, which leaves the four units
      // between them.
      for (float x : {-2.1f, 2.1f}) bin->Add<Collider>().SetBox({0.2f, 6}, {x, 3});
      zone = &bin->AddChild().Add<Collider>().SetBox({4, 3}, {0, 1.5f});
      zone->isTrigger = true;
      zone->onEnter = [this](Collider&) { ++enters; };
      zone->onExit = [this](Collider&) { ++exits; };
    });
    engine.LoadScene("Test");
    engine.Step();
  }

  // A unit box with its collider on a child, as trash has it.
  Node& Drop(Vec2 position) {
    // The item hangs on the bin, so hiding the bin hides it too, while its position is given in
    // world units.
    Node& item = bin->AddChild();
    item.SetPosition(position);
    item.Add<Rigidbody>();
    item.AddChild().Add<Collider>().SetBox({1, 1});
    return item;
  }

  void Wait(int seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) engine.Step();
  }

  int enters = 0;
  int exits = 0;
  PhysicsSpace* space = nullptr;
  Node* bin = nullptr;
  Collider* zone = nullptr;
  // Declared last and so destroyed first: the scene's callbacks write to the counters above, which
  // must still exist.
  Engine engine{GORVIK_SOURCE_ASSETS, 1};
};

TEST_F(PhysicsTest, SwitchingOffInsideATriggerReportsTheExitAtOnceAndLeavesNoBody) {
  Wait(1);
  const int walls = CountBodies(engine.world());
  Node& item = Drop({0, 5});
  Wait(3);
  EXPECT_NEAR(item.position().y, 0.5, 0.03);
  EXPECT_EQ(enters, 1);

  item.SetActive(false);
  // No step runs in between, so the exit has to be reported inside SetActive itself.
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(CountBodies(engine.world()), walls);

  item.SetActive(true);
  Wait(1);
  EXPECT_EQ(enters, 2);
  bin->SetActive(false);
  EXPECT_EQ(exits, 2);
}

TEST_F(PhysicsTest, SquashingIsNoExitAndWakesWhatRestsOnTop) {
  Node& lower = Drop({0, 0.6f});
  Node& upper = Drop({0, 1.7f});
  Wait(3);
  ASSERT_FALSE(upper.Get<Rigidbody>().IsAwake());

  lower.SetScale({1, 0.3f});
  Wait(2);
  // The squashed box is 0.3 high, so the upper one rests at 0.3 + 0.5 = 0.8. Had it stayed asleep
  // it would hang at 1.5.
  EXPECT_NEAR(upper.position().y, 0.8, 0.05);

  // Shapes this thin, or without any extent, must neither break the simulation nor count as
  // leaving the zone.
  for (Vec2 scale : {Vec2{1, 1e-4f}, Vec2{0, 1}, Vec2{0, 0}}) {
    lower.SetScale(scale);
    Wait(1);
  }
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(exits, 0);
}

TEST_F(PhysicsTest, AMovedTriggerSeesSleepingBodies) {
  Node& item = Drop({0, 0.6f});
  Wait(3);
  ASSERT_FALSE(item.Get<Rigidbody>().IsAwake());
  // The zone now spans y = 10 to 13, while the item sleeps near 0.5; the exit has to come from the
  // zone's move alone.
  zone->node().SetLocalPosition({0, 10});
  Wait(3);
  EXPECT_EQ(exits, 1);
  zone->node().SetLocalPosition({0, 0});
  Wait(1);
  EXPECT_EQ(enters, 2);
}

TEST_F(PhysicsTest, AShakenAndCarriedContainerKeepsItsContents) {
  for (int i = 0; i < 6; ++i) Drop({static_cast<float>(i % 3) * 1.1f - 1.1f, static_cast<float>(1 + i)});
  Wait(3);
  for (int frame = 0; frame < 120; ++frame) {
    const float swing = std::sin(static_cast<float>(frame));
    // The bin drifts a quarter unit per frame, about 30 in all, and jerks by up to one unit either
    // way, which would push boxes through the walls if its moves were plain jumps.
    bin->SetPosition({swing + static_cast<float>(frame) / 4, swing / 2});
    bin->SetRotation(5 * swing);
    engine.Step();
  }
  Wait(2);
  // A box may hop out of the zone and back, so only the difference is certain.
  EXPECT_EQ(enters - exits, 6);
}

TEST_F(PhysicsTest, AKinematicFloorTossesWhatLiesOnIt) {
  Node& floor = engine.world().AddChild();
  floor.SetPosition({20, 0});
  floor.Add<Rigidbody>(BodyType::Kinematic);
  floor.Add<Collider>().SetBox({4, 0.2f});
  Node& item = Drop({20, 1});
  Wait(3);
  for (int frame = 1; frame <= 30; ++frame) {
    if (frame <= 6) floor.SetPosition({20, static_cast<float>(frame) / 10});
    engine.Step();
  }
  // At rest on the raised floor its centre would be at 0.6 + 0.1 + 0.5 = 1.2; above 2 it must have
  // been thrown.
  EXPECT_GT(item.position().y, 2);
}

TEST_F(PhysicsTest, AListenerMaySwitchOffBothSidesAndAddBodies) {
  int merges = 0;
  for (float y : {0.6f, 2.0f}) {
    Node& item = Drop({0, y});
    Collider& collider = item.child(0).Get<Collider>();
    collider.tag = "Ball";
    collider.onEnter = [&, self = &item](Collider& other) {
      // The box dropped below does not carry this tag, so it cannot start another merge.
      if (other.tag != "Ball") return;
      ++merges;
      self->Destroy();
      other.node().parent()->SetActive(false);
      Drop({0, 1});
    };
  }
  Wait(3);
  // Both balls listen, but the first call switches off both, so the other side must not be told
  // any more. The zone counts two balls and the new box in, and the two balls out.
  EXPECT_EQ(merges, 1);
  EXPECT_EQ(enters, 3);
  EXPECT_EQ(exits, 2);
}

TEST_F(PhysicsTest, ALayerThatMissesTheBinFallsThroughItUnseen) {
  space->SetLayersCollide(0, 8, false);
  Node& item = Drop({0, 5});
  item.child(0).Get<Collider>().SetLayer(8);
  Wait(2);
  EXPECT_LT(item.position().y, -5);
  EXPECT_EQ(enters, 0);
}

TEST_F(PhysicsTest, AFallLooksEvenOnEveryFrameAndSurvivesAChangeOfParent) {
  Node& item = Drop({20, 0});
  item.Get<Rigidbody>().gravityScale = 0;
  item.Get<Rigidbody>().SetVelocity({0, -6});
  Node& other = engine.world().AddChild();
  other.SetPosition({3, 4});
  other.SetScale(2);
  Wait(1);
  for (int frame = 0; frame < 12; ++frame) {
    // The new parent is scaled by 2 and moved, so the local position and speed change while the
    // world speed must not.
    if (frame == 5) item.SetParentKeepingWorldPose(other);
    const float before = item.position().y;
    engine.Step();
    // 6 units a second make 0.1 a frame at 60 frames. Physics runs 50 steps a second, so
    // unsmoothed the item would move 0.12 in some frames and stand still in others.
    EXPECT_NEAR(item.position().y - before, -0.1, 1e-3) << frame;
  }
}

TEST_F(PhysicsTest, ASpaceOnAPageHasItsOwnUnitsAndWaitsWhileHidden) {
  Node& page = engine.canvas().AddChild();
  page.Add<PhysicsSpace>(100.0f);
  Node& ball = page.AddChild();
  ball.Add<Rigidbody>().SetSimulated(false);
  ball.Add<Collider>().SetCircle(30);
  Wait(1);
  EXPECT_EQ(ball.localPosition().y, 0);

  ball.Get<Rigidbody>().SetSimulated(true);
  page.SetScale(0.5f);
  Wait(1);
  const float fallen = ball.localPosition().y;
  // One second of falling is 9.8 / 2 = 4.9, times 100 units gives 490. It is measured inside the
  // page, so the page's scale of 0.5 does not change it.
  EXPECT_NEAR(fallen, -490, 25);
  EXPECT_EQ(enters, 0);

  page.SetActive(false);
  Wait(1);
  EXPECT_EQ(ball.localPosition().y, fallen);
}

}  // namespace
}  // namespace gorvik
