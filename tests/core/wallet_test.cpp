/*
 * Checks the sums behind the wallet: rounding, caps, saturation, price growth, and how artifacts
 * and research combine. Equip rewrites an artifact's table row so that a test can choose a
 * convenient strength, given in ten-thousandths: 5000 is a half. Both balances start at zero,
 * which lets the tests compare them with exact totals.
 */
#include <climits>

#include "core/game_manager.h"
#include "core/goods.h"
#include "data/currency.h"
#include "play/play_test.h"

namespace gorvik {
namespace {

// The artifacts that the tests level up, by table row.
constexpr int kCoinArtifact = 0;
constexpr int kWeightArtifact = 2;
constexpr int kPriceArtifact = 3;

class WalletTest : public PlayTest {
 protected:
  void SetUp() override {
    BootToMainScreen();
    Record().money = Record().gem = 0;
  }

  // Gives the artifact an effect of `tenThousandths`.
  static void Equip(int row, double tenThousandths) {
    Artifacts::Artifact& artifact = Data().artifact.listartifactRow[row];
    // Both powers are set, so the helper serves artifacts that raise a value as well as those that
    // lower one.
    artifact.artifact_plus_power = artifact.artifact_minus_power = tenThousandths;
    Record().upgrade_Artifact[row] = 1;
  }
};

TEST_F(WalletTest, RoundsUpAndAppliesBonusesOnlyWhenAsked) {
  Equip(kCoinArtifact, 5000);
  // 10.2 is rounded up to 11 and gets no bonus, although the artifact is equipped. The next call
  // asks for it: 1000 * 1.5 + 11 = 1511.
  Hub().AddPlayerMoney(10.2, false, false);
  EXPECT_EQ(Record().money, 11);
  Hub().AddPlayerMoney(1000, true, false);
  EXPECT_EQ(Record().money, 1511);
  EXPECT_EQ(TextOf("GameManager.playerMoneyText"), Currency::ToCurrencyString(Record().money));

  // 4.5 goes in as 5 and 1.2 comes out as 2, which leaves 3.
  Hub().AddPlayerGem(4.5, "0");
  Hub().RemovePlayerGem(1.2);
  EXPECT_EQ(TextOf("GameManager.playerGemText"), "3");
  EXPECT_TRUE(Hub().ReturnPlayerMoneyCheck(3, true));
  EXPECT_FALSE(Hub().ReturnPlayerMoneyCheck(3.1, true));
}

TEST_F(WalletTest, OnlyPurchasesPassTheCapsOfTongsAndHearts) {
  struct Case {
    int belowCap, count;
    bool isCash;
    int belowCapAfter;
  };
  // A negative belowCap means above the cap. A gift of 3 at one below the cap only fills it, a
  // purchase at the cap goes one over, and a gift at two over neither adds nor trims.
  for (const Case& c : {Case{0, 1, false, 0}, {1, 3, false, 0}, {0, 1, true, -1}, {-2, 1, false, -2}}) {
    Record().tongs = Hub().ReturnMaxTongs() - c.belowCap;
    Record().heart_2048 = Hub().ReturnMaxHearts() - c.belowCap;
    Hub().AddPlayerTongs(c.count, c.isCash);
    Hub().AddPlayerHeart(c.count, c.isCash);
    EXPECT_EQ(Record().tongs, Hub().ReturnMaxTongs() - c.belowCapAfter);
    EXPECT_EQ(Record().heart_2048, Hub().ReturnMaxHearts() - c.belowCapAfter);
  }
}

TEST_F(WalletTest, HugeGrantsSaturateAndStoreStepsStopAtThree) {
  for (int grant = 0; grant < 4; ++grant) {
    // 1e300 does not fit an int, and the repeats add to a count that is already full.
    GrantGoods(goods::kFootTicket, 1e300);
    GrantGoods(goods::kGumStoreStep, 1);
  }
  EXPECT_EQ(Record().ticketFoot, INT_MAX);
  EXPECT_EQ(Record().otherData.playerBuff_ClusterCargo, 3);
}

TEST_F(WalletTest, PriceCurveIsCappedAndRoundsHalvesToEven) {
  // The growth per level is in ten-thousandths too: 1000 * 1.1 * 1.1 = 1210. Levels beyond the
  // maximum of 50 cost the same as level 50.
  EXPECT_EQ(Hub().ReturnUpgradeData(1000, 11000, 2, 50), 1210);
  EXPECT_EQ(Hub().ReturnUpgradeData(1000, 11000, 60, 50), Hub().ReturnUpgradeData(1000, 11000, 50, 50));
  Equip(kPriceArtifact, 5000);
  // Half of 997 is 498.5. Level 0 keeps the fraction, level 1 rounds it to the even 498, and the
  // building price ignores the artifact.
  EXPECT_EQ(Hub().ReturnUpgradeData(997, 10000, 0, 10), 498.5);
  EXPECT_EQ(Hub().ReturnUpgradeData(997, 10000, 1, 10), 498);
  EXPECT_EQ(Hub().ReturnUpgradeDataBuilding(997, 10000, 1, 10), 997);
  Equip(kPriceArtifact, 30000);
  // Taking off 300 percent would make the price negative; it ends at 10 instead.
  EXPECT_EQ(Hub().ReturnUpgradeData(1000, 10000, 1, 10), 10);
}

TEST_F(WalletTest, WeightRoundsItsFactorsAndSurvivesHugeLoads) {
  Guardians::Guardian& guardian = Data().guardian.listguardianRow.front();
  guardian.guardian_power = 150;
  Record().nowUsedGuardian = guardian.id;
  EXPECT_EQ(Hub().ReturnWeight(10), 15);
  Record().nowUsedGuardian = kNone;
  // Multiplying by a percentage before dividing by 100 would overflow to infinity here.
  EXPECT_EQ(Hub().ReturnWeight(1e307), 1e307);
  Equip(kWeightArtifact, 2400);
  // The factor 1.24 is rounded to 1.2 first, so the result is 12 and not 12.4.
  EXPECT_EQ(Hub().ReturnWeight(10), 12);
}

TEST_F(WalletTest, ArtifactsAndResearchAddUpAndNoIntervalReachesZero) {
  constexpr int kPressPercentArtifact = 1;
  constexpr int kSpawnArtifact = 4;
  constexpr int kPressFlatArtifact = 6;
  TechBonus& research = Data().techBonus;
  research = {.pressPowerUp = 3, .tongCharge = 250, .trashTime = 10, .pressPower = 25};
  Equip(kPressPercentArtifact, 5000);
  Equip(kPressFlatArtifact, 7);
  // Flat bonuses come first, 10 + 3 + 7 = 20; the percentages are then added together, 50 + 25,
  // before they multiply.
  EXPECT_DOUBLE_EQ(Hub().ReturnPressPower(10), 20 * 1.75);

  Equip(kSpawnArtifact, 2000);
  EXPECT_DOUBLE_EQ(Hub().ReturnBonusTrashSpawnTimer(), 0.7);
  // Now 95 + 20 percent would come off the interval, and for the tongs 250, so both stop at 0.01.
  research.trashTime = 95;
  EXPECT_EQ(Hub().ReturnBonusTrashSpawnTimer(), 0.01);
  EXPECT_EQ(Hub().ReturnBonusTongChargeTimer(), 0.01);

  Data().common.initial_chew_gauge_max = 80;
  research.maxChewCount = 20;
  research.maxChewPercentage = 50;
  Record().otherData.playerBuff_ClusterCargo = 1;
  Record().chewCargoSizer = 3;
  // 80 + 20 gives the 100, and research's 50 percent the 1.5.
  EXPECT_NEAR(Hub().ReturnMaxGum(), 100 * 1.5 * 5 * 8, 0.001);
}

TEST_F(WalletTest, BestSaleOnlyRises) {
  Hub().SetPriceText(499.2);
  Hub().SetPriceText(20);
  EXPECT_EQ(Record().maximumSellPrice, 500);
}

}  // namespace
}  // namespace gorvik
