/*
 * Checks that coins, gems and experience are credited as their effects land, and once only, even
 * when another effect, a quit or a restart cuts in. StartRewards leaves the rewards in flight at a
 * known point, from which each interruption test goes on. The last two tests cover what experience
 * leads to: new levels and the rewards claimed for them.
 */
#include "core/reward_effects.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "play/play_test.h"
#include "progression/level_up_reward.h"

namespace gorvik {
namespace {

class RewardEffectsTest : public PlayTest {
 protected:
  void SetUp() override {
    BootToMainScreen();
    Record().money = Record().gem = 0;
  }

  static double ExperienceToLeave(int level) { return Data().exp.ReturnToID(level).levelup_exp; }

  // Stops when some of the experience has landed, and none of the coins.
  void StartRewards() {
    Hub().coinEffect->OnEffect(100);
    Hub().gemEffect->OnEffect(7, *Hub().coinEffectParent, *Hub().coinOverEffectParent, 2);
    // Half of what level 1 needs, so that no level is gained and the experience can be compared
    // directly.
    Hub().expEffect->OnEffect(ExperienceToLeave(1) / 2);
    while (Record().exp == 0) Step();
    ASSERT_LT(Record().exp, ExperienceToLeave(1) / 2);
    ASSERT_EQ(Record().money, 0);
  }

  static void ExpectRewardsPaidOnce() {
    EXPECT_EQ(Record().money, 100);
    EXPECT_EQ(Record().gem, 7);
    EXPECT_DOUBLE_EQ(Record().exp, ExperienceToLeave(1) / 2);
  }
};

TEST_F(RewardEffectsTest, OverlappingRewardsAreEachPaidOnLanding) {
  StartRewards();
  // An effect worth nothing starts over the running one, and must neither drop nor repeat its 100
  // coins.
  Hub().coinEffect->OnEffect(0);
  Wait(3);
  ExpectRewardsPaidOnce();
  EXPECT_EQ(Hub().coinEffectParent->childCount(), 0);
}

TEST_F(RewardEffectsTest, QuitPaysAndSavesWhatIsInFlight) {
  StartRewards();
  Restart();
  // Read after the restart, so the payment must have reached the save.
  ExpectRewardsPaidOnce();
}

TEST_F(RewardEffectsTest, RestartPaysWhatIsInFlight) {
  StartRewards();
  Data().RestartGame();
  Wait(2);
  ExpectRewardsPaidOnce();
}

TEST_F(RewardEffectsTest, ANewRecordInheritsNothing) {
  StartRewards();
  // What is still in flight was earned by the old record and must not land in the new one.
  Hub().ResetAll();
  Wait(2);
  EXPECT_EQ(Record().money + Record().gem + Record().exp, 0);
}

TEST_F(RewardEffectsTest, ExperienceRaisesSeveralLevelsAndStopsAtTheLast) {
  // Levels 1 and 2 use up their share, and a quarter of level 3's need is left on the bar.
  Hub().expEffect->OnEffect(ExperienceToLeave(1) + ExperienceToLeave(2) + ExperienceToLeave(3) / 4);
  Wait(1.5);
  EXPECT_EQ(TextOf("GameManager.playerLevelText"), "Lv.3");
  EXPECT_NEAR(Hub().expBar->fillAmount, 0.25, 1e-4);
  EXPECT_TRUE(IsVisible("LevelUpReward.expBarNotice"));

  // Levels count from 1, so the table's size is also the last level. Experience beyond it piles up
  // without raising the level.
  const int last = static_cast<int>(Data().exp.listexpRow.size());
  Record().level = last - 1;
  Hub().expEffect->OnEffect(ExperienceToLeave(last) * 10);
  Wait(1.5);
  EXPECT_EQ(Record().level, last);
  EXPECT_GT(Record().exp, ExperienceToLeave(last));
}

TEST_F(RewardEffectsTest, LevelRewardsAreClaimedOnePerTapAndAllByHolding) {
  // Level 9 has 8 rewards waiting: the tap takes one, holding takes the other 7.
  Record().level = 9;
  TapWhenReady("GameManager.onInfoBtn");
  TapWhenReady("LevelUpReward.upgradeTrigger");
  EXPECT_EQ(Record().otherData.getRewardLevel, 1);
  Hold("LevelUpReward.upgradeTrigger", 3);
  EXPECT_EQ(Record().otherData.getRewardLevel, 8);
  EXPECT_EQ(Record().gem, 8 * Data().common.levelup_reward_dia);
  EXPECT_FALSE(IsVisible("LevelUpReward.expBarNotice"));
}

}  // namespace
}  // namespace gorvik
