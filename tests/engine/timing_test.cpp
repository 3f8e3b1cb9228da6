/*
 * Drives sequences, delayed calls, tweens, animator clips and signals frame by frame, and reads
 * the order of their effects from a shared log. Callbacks and sequence steps append words to the
 * log, and TakeLog is compared after a set number of frames. Sixty frames make one second, so
 * changing a duration means recounting the frames. The word "never" marks a callback that must not
 * run.
 */
#include "support/stage_test.h"

namespace gorvik {
namespace {

class TimingTest : public StageTest {
 protected:
  Sequence Inner() {
    log += "inner ";
    co_await Wait(0.1f);
  }

  Sequence Outer() {
    co_await Inner();
    log += "outer ";
    co_await NextFrame();
    log += "end ";
  }

  // Switching the owner off ends the sequence, but the step in progress still runs to its next
  // co_await. Switching it on again at once does not revive it.
  Sequence HideOwner() {
    co_await NextFrame();
    owner.SetActive(false);
    owner.SetActive(true);
    log += "rest-of-step ";
    co_await NextFrame();
    log += "never ";
  }

  Component& owner = engine.canvas().AddChild().Add<Component>();
};

TEST_F(TimingTest, ASequenceRunsAtOnceToItsFirstWaitAndWaitsWholeFrames) {
  const SequenceHandle handle = owner.StartSequence(Outer());
  EXPECT_EQ(TakeLog(), "inner ");
  // A wait of 0.1 seconds takes six frames: nothing after five, "outer" on the sixth.
  Frames(5);
  EXPECT_EQ(TakeLog(), "");
  Frames(1);
  EXPECT_EQ(TakeLog(), "outer ");
  Frames(1);
  EXPECT_EQ(TakeLog(), "end ");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TimingTest, ASequenceEndsWhenItsNodeIsSwitchedOffEvenByItself) {
  owner.StartSequence(HideOwner());
  owner.After(0.5, Note("never"));
  Frames(60);
  EXPECT_EQ(TakeLog(), "rest-of-step ");

  owner.SetActive(false);
  // On a hidden owner not even the part before the first wait runs, or "inner" would be logged.
  owner.StartSequence(Outer());
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(TimingTest, ATweenGoesOnWhileHiddenFromWhereItsDelayEndsAndDiesWithItsTarget) {
  Node& node = owner.node();
  node.SetActive(false);
  tween::MoveLocalY(node, 100, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(Note("arrived"));
  node.SetLocalPosition({0, 50});
  Frames(60);
  // The start is read when the delay ends, so the tween runs from 50 to 100. After one second,
  // half of it delay, it is halfway, at 75.
  EXPECT_NEAR(node.localPosition().y, 75, 0.01f);
  Frames(30);
  EXPECT_EQ(node.localPosition().y, 100);
  EXPECT_EQ(TakeLog(), "arrived ");

  tween::Scale(node.AddChild(), 2, 0.1f).OnComplete(Note("never"));
  node.Destroy();
  Frames(30);
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(TimingTest, OverlappingShakesLeaveTheNodeWhereItWas) {
  tween::Shake(owner.node(), {20, 20}, 0.3f);
  Frames(5);
  EXPECT_GT(owner.node().anchoredPosition().Length(), 1);
  // Starts while the node is displaced; taking that position as the resting place would leave the
  // node off centre for good.
  tween::Shake(owner.node(), {20, 20}, 0.3f);
  Frames(30);
  EXPECT_LT(owner.node().anchoredPosition().Length(), 1e-3f);
}

TEST_F(TimingTest, NothingOfASceneRunsAfterItButPersistentObjectsGoOn) {
  auto& service = engine.persistent().AddChild().Add<Component>();
  service.After(0.2, Note("service"));
  // The service outlives the scene, but Guard ties this callback to the owner, which does not.
  service.After(0.2, owner.Guard(Note("never")));
  tween::Scale(service.node(), 2, 0.2f).OnComplete(Note("never"));
  owner.After(0.2, Note("never"));
  engine.RegisterScene("Next", [](Scene) {});

  engine.LoadScene("Next");
  Frames(30);

  EXPECT_EQ(TakeLog(), "service ");
}

TEST_F(TimingTest, AnAnimatorFollowsTriggersAndBoolsAndRaisesItsEventsOnce) {
  auto& animator = owner.node().Add<Animator>();
  const auto still = [](float) {};
  animator.AddDefaultClip("idle", 1, still).Loop();
  animator.AddClip("hit", 0.5f, still).At(0.2f, Note("impact")).AtEnd(Note("done")).Then("idle");
  animator.AddClip("glow", 1, still).Loop();
  animator.AddBool("show", "glow", "idle");

  owner.SetActive(false);
  // A trigger set while hidden is kept and taken up when the node is shown again.
  animator.SetTrigger("hit");
  owner.SetActive(true);
  Frames(12);
  EXPECT_EQ(TakeLog(), "impact ");
  Frames(120);
  EXPECT_EQ(TakeLog(), "done ");
  EXPECT_TRUE(animator.IsPlaying("idle"));

  animator.SetBool("show", true);
  owner.SetActive(false);
  owner.SetActive(true);
  EXPECT_TRUE(animator.IsPlaying("glow"));
  animator.Reset();
  EXPECT_TRUE(animator.IsPlaying("idle"));
}

TEST_F(TimingTest, AListenerMayReplaceTheListenersWhileItRuns) {
  Signal signal;
  // SetListener replaces the very listener that is running. The 40 characters are too long for the
  // usual in-place string storage, so reading word afterwards would touch freed memory if the
  // closure were destroyed early.
  signal.AddListener([&, word = std::string(40, 'x')] {
    signal.SetListener(Note("second"));
    log += word.substr(0, 1) + " ";
  });
  signal.AddListener(Note("never"));
  signal.Invoke();
  signal.Invoke();
  EXPECT_EQ(TakeLog(), "x second ");
}

}  // namespace
}  // namespace gorvik
