/*
 * Plays the field scene through taps, loads and waits, and checks which trash becomes load, which
 * sounds and signals a fall sets off, and when a sale starts. An item in play is listed in
 * Drop().nowEnableTrashs, but it is load only while Can().trashs holds it too and totalWeight
 * includes its myWeight. Most tests boot, place items and compare such figures before and after a
 * wait. The parametrised suite at the end mixes pressing, selling and changing bins, and works out
 * the expected weight afresh from where the items lie.
 */
#include <algorithm>
#include <cmath>

#include "core/bin_triggers.h"
#include "core/trash_can_changer.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui.h"
#include "play/field_test.h"
#include "scenes/field/field.h"

namespace gorvik {
namespace {

// The inner faces of the walls, at a height.
float InnerHalfWidth(float y) {
  // The share is 0 at the floor and 1 at the rim, so the walls lean outwards: half way up, the
  // half width is 195 dots.
  const float share = (y - field::kBinFloorY) / (field::kBinRimY - field::kBinFloorY);
  return Lerp(180.0f, 210.0f, share) * field::kBinDot;
}

TEST_F(FieldTest, OnlyTapsOnTheFieldHurryTheTrashAndNeverByMoreThanOneItem) {
  BootToMainScreen([](Player& record) { record.unlocked_Trash = {0, 1, 7}; });
  EXPECT_THAT(Drop().dropTable, testing::ElementsAre(1001, 1002));
  Load(0);
  Drop().ResetDropCooldown();
  const float interval = Drop().dropCount[0];

  Tap("skillBtn");
  EXPECT_EQ(Drop().dropCount[0], interval);
  Tap(kSky);
  EXPECT_FLOAT_EQ(Drop().dropCount[0], interval - DataManager::clickSpawnDiscount);
  EXPECT_EQ(TextOf("DiscountTimerEffect.myText"), "-0.1s");

  Drop().onTutorial = Drop().tutorial1 = true;
  for (int i = 0; i < 5; ++i) Tap("skillBtn");
  EXPECT_FLOAT_EQ(Drop().dropCount[0], interval - DataManager::clickSpawnDiscount - 5);
  // However far the taps have pushed the count down, ten steps must leave just two items in play,
  // not a burst that makes up for the time skipped.
  Drop().DropStart();
  Step(10);
  EXPECT_EQ(Drop().nowEnableTrashs.size(), 2);
}

TEST_F(FieldTest, TheFillLineRisesFromHalfWayToTheRimAndTakesInWhatLayAboveIt) {
  BootToMainScreen([](Player& record) { record.money = 1e9; });
  EXPECT_NEAR(Can().maxtimumLine->position().y, field::kBinCenterY, 0.01);
  Load(26);
  EXPECT_LT(Can().trashs.size(), 24);

  Open(kBins);
  // No trash is added after the upgrade, so the items that were left out can only be taken in by
  // the rising line.
  Hold(Row(kBins, 0, "upgradeBtn"), 4);
  Wait(1);
  EXPECT_NEAR(Can().maxtimumLine->position().y, field::kBinRimY, 0.01);
  EXPECT_EQ(Can().trashs.size(), 26);
}

// An item sounds its own first landing once; the bin's mouth sounds every fall into it.
TEST_F(FieldTest, TheBinsMouthSoundsEachFallOfTrashIntoItAndNothingElse) {
  BootToMainScreen();
  Load(1);
  const auto landings = [this] { return engine().audio().TimesAsked("trash_landing"); };
  const int before = landings();
  TrashObject& item = *Can().trashs.front();
  // The item has spent its own landing sound in Load, so the one sound more after this second fall
  // is that of the mouth.
  item.node().SetPosition(Drop().spawnPoint->position());
  Wait(2);
  EXPECT_EQ(landings(), before + 1);
  ASSERT_EQ(Can().trashs.size(), 1U);

  // This body falls the same way but carries no TrashObject, so the mouth must stay silent.
  Node& stone = Can().trashParent->AddChild();
  stone.Add<Rigidbody>();
  stone.Add<Collider>().SetCircle(0.3f);
  stone.SetPosition(Drop().spawnPoint->position());
  Wait(2);
  EXPECT_EQ(landings(), before + 1);
}

TEST_F(FieldTest, TheTutorialLineFiresOnceForAPileAndNotForWhatFallsPast) {
  BootToMainScreen();
  Load(0);
  int fired = 0;
  Can().tutorialLine->SetActive(true);
  Can().tutorialLine->OnTutorial([&fired] { ++fired; });
  // Thirty items cross the line in pairs without firing it; the single load of 24 must fire it,
  // and only once.
  for (int i = 0; i < 15; ++i) Load(2);
  EXPECT_EQ(fired, 0);
  Load(24);
  Wait(4);
  EXPECT_EQ(fired, 1);
}

TEST_F(FieldTest, AKindThatTheBinIgnoresFallsThroughThePileAndStartsNoSale) {
  BootToMainScreen([](Player& record) { UseBin(record, 2013); });
  Load(20, 1008);
  const double weight = Can().totalWeight;
  Record().maxtimumSellingWeight = weight * 100;
  Hub().onAutoMode = true;
  TrashObject& ignored = Drop().Spawn(1007);
  ignored.Hit(1e6f);
  EXPECT_EQ(ignored.hp, ignored.maxHP);
  WaitUntil(
      [&] {
        // Checked at every poll, so even a weight that is added and taken off again during the
        // fall fails the test.
        EXPECT_EQ(Can().totalWeight, weight);
        return !ignored.activeSelf();
      },
      3);
  EXPECT_FALSE(Seller().nowSelling);

  // The counter-check: with the same settings an accepted kind does start a sale, so the ignored
  // one was not held back by selling being off.
  Drop().Spawn(1008).node().SetPosition({3, 0});
  WaitUntil([] { return Seller().nowSelling; }, 3);
}

class BinSizeTest : public FieldTest, public testing::WithParamInterface<int> {
 protected:
  // Nothing has gone into the floor or a wall, and the load is what lies below the line.
  void ExpectSoundBin() {
    const float line = Can().maxtimumLine->position().y;
    double weight = 0;
    for (TrashObject* item : Drop().nowEnableTrashs) {
      const Vec2 at = item->node().position();
      const float size = item->mySprite->node().size().x * item->mySprite->node().parent()->scale().x *
                         Can().trashParent->toWorld().Scale().x;
      // An item that is listed twice reads as not counted and then fails below the line.
      const bool counted = std::ranges::count(Can().trashs, item) == 1;
      if (counted) weight += item->myWeight;
      // Near the line either answer will do. With the line at 2 and a size of 0.4, an item above
      // 2.4 must be left out and one below 1.8 must be counted.
      if (!item->IsAccepted() || at.y > line + size) {
        EXPECT_FALSE(counted);
      } else if (at.y < line - size / 2) {
        EXPECT_TRUE(counted);
        EXPECT_GT(at.y, field::kBinFloorY - size / 4);
        EXPECT_LT(std::abs(at.x), InnerHalfWidth(at.y) + size / 4);
      }
    }
    EXPECT_NEAR(Can().totalWeight, weight, weight * 1e-12);
  }
};

TEST_P(BinSizeTest, NothingTunnelsAndTheWeightIsThatOfTheLoadAfterAnyMixOfPressingSellingAndChanging) {
  BootToMainScreen([](Player& record) {
    UseBin(record, GetParam());
    OwnEveryVehicle(record);
  });
  const std::vector<int> kinds = Data().theme.ReturnToID(Record().nowUsedTheme)->using_trash;
  Random dice(GetParam());
  for (int round = 0; round < 12; ++round) {
    // Never so many that they spill, so whatever goes missing has gone through the bin.
    const auto accepted = [] {
      return std::ranges::count_if(Drop().nowEnableTrashs, &TrashObject::IsAccepted);
    };
    // The room grows with the square of the width: 16 items at a width of 100, 36 at 150.
    const double room = 16 * std::pow(Data().bin.ReturnToId(Can().id)->bin_real_width / 100, 2);
    Drop().DropStop();
    auto expected = accepted();
    for (; static_cast<double>(expected) < room; Step(5)) {
      if (Drop().Spawn(kinds[dice.Range(0, Count(kinds))]).IsAccepted()) ++expected;
    }
    if (round % 2 == 0) Tap("skillBtn");
    Wait(3);
    EXPECT_EQ(accepted(), expected);
    ExpectSoundBin();

    if (round % 3 == 1) Tap("sellingBtn");
    // Rounds 3, 7 and 11 swap between the bin under test and the one numbered just below it; round
    // 7 also sells.
    if (round % 4 == 3)
      Hub().trashCanChanger->TrashCanChange(Can().id == GetParam() ? GetParam() - 1 : GetParam());
    Wait(dice.Range(0.0f, 1.0f));
    WaitUntil([] { return !Hub().trashCanChanger->onNow && !Seller().nowSelling; });
    Drop().DropStop();
    Wait(2);
    ExpectSoundBin();
  }
}

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, BinSizeTest, testing::Values(2002, 2013));

TEST_F(FieldTest, ABinThatIsSetAsideGetsItsLoadBack) {
  BootToMainScreen();
  Load(8);
  const double weight = Can().totalWeight;
  Can().SetActive(false);
  Wait(3);
  Can().SetActive(true);
  Wait(0.1);
  EXPECT_EQ(Can().totalWeight, weight);
}

}  // namespace
}  // namespace gorvik
