/*
 * Checks the rows of the upgrade menus: what a tap or a hold costs, where buying stops, what the
 * labels say and in which order things unlock. The quantity suite crosses four kinds of row with
 * four buying modes and works out the expected prices itself from the data tables, so the menu is
 * compared with an independent sum. The other tests set up a record, open one page and compare the
 * record with the labels after a few taps.
 */
#include <cmath>
#include <string>
#include <tuple>

#include "data/currency.h"
#include "dev/late_game.h"
#include "engine/drawing/text.h"
#include "play/menu_test.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

using testing::ElementsAre;

// A row with levels, and its price curve as the tables state it.
struct Upgradeable {
  int page;
  int row;
  // Level and balance refer into the live record: what the game buys shows here, and what a test
  // assigns changes the game.
  int& level;
  double& balance;
  double initial;
  int multiplier;
  int top;

  // Sums the levels from 'from' up to but not including 'to', rounding each price before it is
  // added. With an initial price of 100 and a multiplier of 11500, the first three levels cost 100
  // + 115 + 132 = 347.
  double PriceOf(int from, int to) const {
    double sum = 0;
    for (int at = from; at < to; ++at) sum += std::nearbyint(initial * std::pow(multiplier * 0.0001, at));
    return sum;
  }
};

enum Kind { kTrashKind, kBin, kCoinSkill, kGemSkill };

Upgradeable RowOf(Kind kind) {
  Player& player = Record();
  if (kind == kTrashKind) {
    const Trashs::Trash& t = Data().trash.listtrashRow[0];
    return {
        1, 0, player.upgrade_Trash[0], player.money, t.w_initial_price, t.w_multiplier_price, t.w_max_level};
  }
  if (kind == kBin) {
    const Bins::Bin& b = Data().bin.listbinRow[1];
    return {
        2, 1, player.upgrade_Bin[1], player.money, b.u_initial_price, b.u_multiplier_price, b.u_max_level};
  }
  // The skill page starts one entry later than the table, so table entry 1 is row 0 and entry 2 is
  // row 1.
  const int index = kind == kCoinSkill ? 1 : 2;
  const Skills::Skill& s = Data().skill.listskillRow[index];
  return {5,
          index - 1,
          player.upgrade_Skill[index],
          kind == kCoinSkill ? player.money : player.gem,
          s.initial_price,
          s.multiplier_price,
          s.max_level};
}

class QuantityTest : public MenuTest, public testing::WithParamInterface<std::tuple<Kind, QuantityMode>> {
 protected:
  // The amount goes straight into the record, so the menu has to be refreshed before buttons and
  // prices are read.
  static void SetBalance(const Upgradeable& item, double amount) {
    item.balance = amount;
    Menu().UpdateAllContent(false);
  }

  void Choose(int page, QuantityMode mode) {
    Tap(Page(page, "largeMenu.mainButton"));
    // The mode's numeric value doubles as the index of its button, so the enum and the menu must
    // keep the same order.
    TapWhenReady(Page(page, Format("largeMenu.btns[{0}].myBtn", static_cast<int>(mode))));
    Wait(0.6);
  }
};

TEST_P(QuantityTest, TapAndHoldPayTheSumOfTheCurveAndStopAtTheLimits) {
  const auto [kind, mode] = GetParam();
  BootToMainScreen([](Player& player) { player.unlocked_Bin = {0, 1}; });
  // Taken after booting, because it holds references into the record that the boot sets up.
  const Upgradeable item = RowOf(kind);
  Open(item.page);
  Choose(item.page, mode);
  const std::string button = Row(item.page, item.row, "upgradeBtn");

  // The maximum mode buys whatever the balance allows, and the balance set below is exactly the
  // price of seven levels. A hundred is cut to the top level where a row has fewer.
  const int perTap = mode == kBuyOne       ? 1
                     : mode == kBuyTen     ? 10
                     : mode == kBuyHundred ? std::min(100, item.top)
                                           : 7;
  const double price = item.PriceOf(0, perTap);
  // Just short of the smallest purchase: one level in the maximum mode, the whole batch in the
  // others.
  SetBalance(item, (mode == kBuyMaximum ? item.PriceOf(0, 1) : price) * 0.999);
  EXPECT_FALSE(IsReachable(button));
  TapOver(button);
  EXPECT_EQ(item.level, 0);

  SetBalance(item, price);
  EXPECT_EQ(TextOf(Row(item.page, item.row, "buyPrice_Activity")), Currency::ToCurrencyString(price));
  Tap(button);
  EXPECT_EQ(item.level, perTap);
  EXPECT_EQ(item.balance, 0);

  // A hold runs out of money, and the click at its end must not overdraw.
  item.level = 0;
  // Modes that can go on level by level get money for twelve levels; the batch modes get one
  // batch. The one coin or gem on top must be left over.
  const int affordable = mode == kBuyOne || mode == kBuyMaximum ? 12 : perTap;
  SetBalance(item, item.PriceOf(0, affordable) + 1);
  Hold(button, 2);
  EXPECT_EQ(item.level, affordable);
  EXPECT_NEAR(item.balance, 1, item.PriceOf(0, affordable) * 1e-12);

  // A hold runs into the top level.
  item.level = item.top - 13;
  // Thirteen levels remain and the balance is three times their price, so the top level ends the
  // hold, not the money. A batch of ten must be followed by one of three, and only the levels
  // gained may be paid for.
  const double rest = item.PriceOf(item.level, item.top);
  SetBalance(item, 3 * rest);
  Hold(button, 2);
  EXPECT_EQ(item.level, item.top);
  EXPECT_NEAR(item.balance, 2 * rest, rest * 1e-12);
  EXPECT_EQ(TextOf(Row(item.page, item.row, "level")), "Lv. Max");
  EXPECT_FALSE(IsVisible(button));
}

INSTANTIATE_TEST_SUITE_P(EveryRowAndMode, QuantityTest,
                         testing::Combine(testing::Values(kTrashKind, kBin, kCoinSkill, kGemSkill),
                                          testing::Values(kBuyMaximum, kBuyHundred, kBuyTen, kBuyOne)));

// The prices of a late game's rows read at a glance in Korean too: no label shrinks to fit its button.
TEST_F(MenuTest, InKoreanALatePriceKeepsTheSizeOfItsButtonsText) {
  options.language = "ko";
  BootToMainScreen(LateGame);
  int prices = 0;
  for (const int page : {kTrash, kBins}) {
    Open(page);
    for (int row = 0; row < 3; ++row) {
      Text& price = *Menu().ReturnRow(page, row)->buyPrice_Activity;
      if (!price.node().activeInHierarchy()) continue;
      const std::string shown = price.text();
      const float height = price.Layout().bounds().Size().y;
      // A single digit surely fits, so its height is the label's full size. A price less than 0.95
      // times as high has been shrunk.
      price.SetText("9");
      EXPECT_GT(height, 0.95f * price.Layout().bounds().Size().y) << shown;
      price.SetText(shown);
      ++prices;
    }
  }
  // Rows without a visible price are skipped, so this keeps the test from passing with hardly
  // anything compared.
  EXPECT_GE(prices, 3);
}

TEST_F(MenuTest, ASecondFingerEndsAHold) {
  BootToMainScreen([](Player& player) { player.money = 1e9; });
  Open(kTrash);
  const Vec2 button = Find(Row(kTrash, 0, "upgradeBtn")).Pixels().Center();
  Down(0, button);
  // Half a second of holding buys nothing yet; by 0.9 seconds the hold is repeating and has bought
  // more than three levels.
  Wait(0.5);
  EXPECT_EQ(Record().upgrade_Trash[0], 0);
  Wait(0.4);
  Down(1, Find("trashHeadText").Pixels().Center());
  const int level = Record().upgrade_Trash[0];
  EXPECT_GT(level, 3);
  Wait(1);
  EXPECT_EQ(Record().upgrade_Trash[0], level);
}

// The first kind falls every 1.40 s at its first and at its second level, and every 1.39 s at its third.
TEST_F(MenuTest, APreviewThatWouldReadAsTheValueNowSaysThatItGrowsALittle) {
  BootToMainScreen();
  Open(kTrash);
  EXPECT_EQ(TextOf(Row(kTrash, 0, "nowOptionOther")), "1.40/s");
  EXPECT_EQ(TextOf(Row(kTrash, 0, "upgradeOptionOther")), Tr(1040036));

  // Levels count from 0, so this is the second level. Its next value reads differently, and the
  // preview turns from words back to a number.
  Record().upgrade_Trash[0] = 1;
  Menu().UpdateAllContent(false);
  EXPECT_EQ(TextOf(Row(kTrash, 0, "nowOptionOther")), "1.40/s");
  EXPECT_EQ(TextOf(Row(kTrash, 0, "upgradeOptionOther")), "1.39/s");
}

// std::stod reads the number at the start of each label and stops at the unit.
TEST_F(MenuTest, AWonBinIsAtLeastAsTallAsTheMaxedOneBeforeIt) {
  BootToMainScreen([](Player& player) {
    player.unlocked_Bin = {0, 1};
    player.upgrade_Bin[0] = Data().bin.listbinRow[0].u_max_level;
  });
  Open(kBins);
  // Both read in centimetres.
  EXPECT_GE(std::stod(TextOf(Row(kBins, 1, "nowOption"))), std::stod(TextOf(Row(kBins, 0, "nowOption"))));
}

TEST_F(MenuTest, TrashKindsAreUnlockedInOrder) {
  BootToMainScreen([](Player& player) { player.money = 1e9; });
  EXPECT_TRUE(IsVisible(Tab(kTrash, "noticeIcon")));
  Open(kTrash);
  TapOver(Row(kTrash, 2, "questOpenPanel"));
  Tap(Row(kTrash, 1, "unlockBtn"));
  Tap(Row(kTrash, 2, "unlockBtn"));
  EXPECT_THAT(Record().unlocked_Trash, testing::IsSupersetOf({1, 2}));
  const auto& kinds = Data().trash.listtrashRow;
  // The exact remainder shows that the early tap on the locked third kind cost nothing.
  EXPECT_EQ(Record().money, 1e9 - kinds[1].trash_open_price - kinds[2].trash_open_price);
}

TEST_F(MenuTest, VehiclesAreBoughtInOrderAndAddTheirCapacity) {
  BootToMainScreen(
      [](Player& player) { player.money = Data().vehicle.listvehicleRow[1].vehicle_open_price; });
  const auto& vehicles = Data().vehicle.listvehicleRow;
  Open(kVehicles);
  EXPECT_FALSE(IsVisible(Row(kVehicles, 2, "unlockBtn")));
  Tap(Row(kVehicles, 1, "unlockBtn"));
  // The third vehicle may be next in line by now, but the money was just enough for the second.
  TapOver(Row(kVehicles, 2, "unlockBtn"));
  EXPECT_THAT(Record().unlocked_Vehicle, ElementsAre(0, 1));
  EXPECT_EQ(Record().money, 0);
  EXPECT_THAT(
      TextOf("vehicleHeadText"),
      testing::EndsWith(Currency::ConvertToWeight(vehicles[0].vehicle_weight + vehicles[1].vehicle_weight)));
}

TEST_F(MenuTest, MasteringBothCriticalSkillsOpensTheSuperSkills) {
  BootToMainScreen([](Player& player) {
    player.upgrade_Skill[1] = Data().skill.listskillRow[1].max_level;
    // One level short of the top, so the single tap on row 1 completes the condition for the super
    // skills.
    player.upgrade_Skill[2] = Data().skill.listskillRow[2].max_level - 1;
    player.gem = 1000;
  });
  Open(kSkills);
  EXPECT_TRUE(IsVisible(Row(kSkills, 3, "questOpenPanel")));
  Tap(Row(kSkills, 1, "upgradeBtn"));
  Tap(Row(kSkills, 3, "upgradeBtn"));
  EXPECT_THAT(Record().unlocked_Skill, ElementsAre(4001, 4002, 4003, 4004, 4005));
  EXPECT_EQ(Record().upgrade_Skill[4], 1);
}

}  // namespace
}  // namespace gorvik
