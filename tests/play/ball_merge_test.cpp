/*
 * Plays the ball-merging event from stake to payout, with real physics and taps. Balls live as
 * children of ballParents, and the helpers read levels, positions and bursts straight from those
 * nodes, so the checks see the scene itself and not a separate tally. Tests either drop balls by
 * touch or place them with AddBall, which adds no score by itself. Many checks depend on how long
 * the scene has run, so waits and positions belong together.
 */
#include <algorithm>
#include <cmath>

#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "dev/merge_play.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui.h"
#include "events/reward_button_in_2048.h"
#include "events/suika_ball.h"
#include "events/suika_game_manager.h"
#include "play/event_test.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BallMergeTest : public EventTest {
 protected:
  static SuikaGameManager& Balls() { return *Hub().suikaGameManager; }
  // Levels start at 1 and the table at 0.
  static int Points(int level) { return Data().common.Event2_object_point[level - 1]; }

  static std::vector<int> Levels() {
    std::vector<int> levels;
    for (const Node* ball : Balls().ballParents->Children()) levels.push_back(ball->Get<SuikaBall>().level);
    return levels;
  }

  // In smallest balls. Merges keep it, until two of the largest meet.
  static int Mass() {
    // A ball of level n weighs 2^(n-1), so two of level 3 weigh 4+4, as much as the level 4 ball
    // they become.
    int mass = 0;
    for (const int level : Levels()) mass += 1 << (level - 1);
    return mass;
  }

  static int Bursts() {
    // Inactive effects don't count, since they remain as children after they have finished.
    return static_cast<int>(std::ranges::count_if(Balls().mergeEffects->Children(), [](const Node* effect) {
      return effect->activeSelf() && effect->Find<SuikaEffect>() != nullptr;
    }));
  }

  static std::vector<Vec2> PositionsIn(const Node& parent) {
    std::vector<Vec2> positions;
    for (const Node* child : parent.Children()) positions.push_back(child->localPosition());
    return positions;
  }

  // Returns with a staked play running; the stake multiplies every point scored.
  void Play(int stake) {
    BootWith(EventState::EventSuika);
    OpenEventGame(*this);
    StartStakedPlay(*this, stake);
  }
};

TEST_F(BallMergeTest, AStakedPlayIsCollectedOnceAndBuysInTheShop) {
  Play(3);
  const int first = Balls().nowBall->level;
  // Far beyond the side of the jar, so the drop is held back until the ball's right edge touches
  // maxSwipeDistance.
  DropBallAt(*this, 600);
  Tap(windowSize / 2);
  EXPECT_THAT(Levels(), ElementsAre(first)) << "no ball waits just after a drop";
  EXPECT_EQ(Balls().score, 3 * Points(first));
  const Node& ball = Balls().ballParents->child(0);
  EXPECT_NEAR(ball.localPosition().x + ball.Get<SuikaBall>().Radius(), Balls().maxSwipeDistance, 2);

  TapWhenReady("SuikaGameManager.exitBtn");
  // Taken while the ball may still be moving: leaving the page must freeze it, and a second later
  // nothing has shifted.
  const std::vector<Vec2> left = PositionsIn(*Balls().ballParents);
  Wait(1);
  EXPECT_EQ(PositionsIn(*Balls().ballParents), left);
  OpenEventGame(*this);
  Wait(0.3);
  DropBallAt(*this, -200);
  TapWhenReady("collectBtn");
  TapWhenReady("collectFixBtn");
  EXPECT_EQ(Levels().size(), 2U) << "taps on buttons drop nothing";

  const int score = Balls().score;
  Tap("SuikaGameManager.exitBtn");
  // Two twins that would merge if the physics still ran. The score was noted before, so points
  // from a merge during the payout would show up in the currency.
  Balls().AddBall(2, {0, 50});
  Balls().AddBall(2, {0, 100});
  TakePayout();
  Wait(1);
  EXPECT_EQ(Currency(), score);
  EXPECT_THAT(Levels(), IsEmpty());
  OpenEventGame(*this);
  BuyMagnetInShop();
}

// A quick click lifts in the frame in which it pressed: the one that starts a play must not also drop a ball.
TEST_F(BallMergeTest, TheClickThatStartsAPlayDropsNoBall) {
  BootWith(EventState::EventSuika);
  OpenEventGame(*this);
  for (const char* button : {"startButton", "startBtn"}) {
    WaitUntil([&] { return IsReachable(button); });
    Click(button);
  }
  Wait(1);
  EXPECT_TRUE(Balls().nowPlay);
  EXPECT_THAT(Levels(), IsEmpty());
  EXPECT_EQ(Balls().score, 0);
}

TEST_F(BallMergeTest, TwinsMergeAtTheLowerOneAndTheLargestVanish) {
  Play(2);
  // The lower twin lies at x 100, and the level 4 ball must appear there. The level 2 ball is out
  // of reach and stays first in the list, as the merged ball is added last.
  Balls().AddBall(3, {100, 100});
  Balls().AddBall(3, {40, 180});
  Balls().AddBall(2, {-200, 100});
  WaitUntil([] { return Balls().score > 0; });
  EXPECT_THAT(Levels(), ElementsAre(2, 4));
  EXPECT_NEAR(Balls().ballParents->child(1).localPosition().x, 100, 10);
  EXPECT_EQ(Balls().score, 2 * Points(4));
  EXPECT_EQ(Bursts(), 1);

  // Two of the largest leave quietly.
  Wait(1.1);
  const Audio& audio = engine().audio();
  const AudioClip merged(clip::kFiles[clip::kBallMerge]);
  const int merges = audio.TimesAsked(merged);
  // Level 9 is the largest. The pair must go without sound, burst or points; the last score check
  // below has no share for it.
  Balls().AddBall(9, {-100, 500});
  Balls().AddBall(9, {100, 500});
  WaitUntil([] { return Levels().size() == 2; });
  EXPECT_EQ(audio.TimesAsked(merged), merges);
  EXPECT_EQ(Bursts(), 0);
  for (const float x : {-30.0f, 0.0f, 30.0f}) Balls().AddBall(1, {x, 900});
  Wait(0.1);
  EXPECT_THAT(Levels(), testing::UnorderedElementsAre(2, 4, 1, 2)) << "of three that touch, only two merge";
  EXPECT_EQ(Balls().score, 2 * (Points(4) + Points(2)));
}

TEST_F(BallMergeTest, ThePlayEndsWhenABallStaysOverTheLineUntilTheCountdownIsOver) {
  Play(1);
  const auto hover = []() -> SuikaBall& {
    SuikaBall& ball = Balls().AddBall(4, {0, 570});
    // Without gravity the ball stays above the line instead of dropping into the jar.
    ball.rigid->gravityScale = 0;
    return ball;
  };
  const SuikaBall& rescued = hover();
  Wait(1.8);
  EXPECT_FALSE(IsVisible("redSign"));
  Wait(1.5);
  // The play ends after about five seconds over the line, so at 3.3 seconds the countdown shows 2.
  EXPECT_EQ(TextOf("SuikaOutLine.countDown"), "2");
  rescued.ReturnToPool();
  Wait(0.1);
  EXPECT_FALSE(IsVisible("redSign"));

  // A new ball starts the time from zero: the play still runs at 4.8 seconds and is over at 5.2.
  // Time left over from the rescued ball would end it sooner.
  hover();
  Wait(4.8);
  EXPECT_TRUE(Balls().nowPlay);
  Wait(0.4);
  EXPECT_FALSE(Balls().nowPlay);
  WaitUntilVisible("okBtn");
}

TEST_F(BallMergeTest, AFullJarShakenThreeTimesLosesNoBallAndLeavesTheTrashAlone) {
  Play(1);
  // Stops new trash from falling, which would change the positions compared at the end.
  Hub().objectDrop->DropStop();
  EarnShakes(*this);
  const Node& bin = *Hub().nowUsedTrashCan->trashParent;
  const std::vector<Vec2> trash = PositionsIn(bin);
  ASSERT_THAT(trash, testing::Not(IsEmpty()));
  FillJar();
  const int mass = Mass();
  // Two of the largest weigh 256 each. Below 512 such a pair can't form, so merging can't lose
  // mass and a lower sum means a lost ball.
  ASSERT_LT(mass, 512);
  Wait(0.8);

  for (const char* left : {"2", "1", "0"}) {
    Tap("rewardSkillButton.myBtn");
    // A second tap during the shake must not use up another one, which the count below would show.
    if (IsReachable("rewardSkillButton.myBtn")) Tap("rewardSkillButton.myBtn");
    EXPECT_EQ(Balls().rewardSkillButton->count->text(), left);
    float highestFloorBall = 0;
    for (int frame = 0; frame < 62; ++frame) {
      Step();
      float lowest = 1000;
      for (const Node* ball : Balls().ballParents->Children()) {
        // Measured from the jar, which itself moves while it is shaken.
        const Vec2 inJar = ball->localPosition() - Balls().anim->node().localPosition();
        ASSERT_LT(std::abs(inJar.x), Balls().maxSwipeDistance);
        ASSERT_GT(inJar.y, 0);
        lowest = std::min(lowest, ball->localPosition().y - ball->Get<SuikaBall>().Radius());
      }
      // The lowest edge of all balls in a frame, at its highest over the shake. Above 30 means
      // that for a moment even the bottom ball was off the floor.
      highestFloorBall = std::max(highestFloorBall, lowest);
    }
    EXPECT_GT(highestFloorBall, 30) << "the whole pile is tossed";
  }
  EXPECT_EQ(Mass(), mass);
  EXPECT_FALSE(IsReachable("rewardSkillButton.myBtn"));
  EXPECT_EQ(PositionsIn(bin), trash);
}

}  // namespace
}  // namespace gorvik
