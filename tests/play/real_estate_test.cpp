/*
 * Plays through the real-estate page of a booted game: unlocking and upgrading buildings,
 * collecting their chews, claiming rewards, moving and zooming the street. A test prepares the
 * player's record, reaches the page through the fixture's visit helpers, acts by taps, drags,
 * waits or restarts, and then compares the record with what the widgets show. Tests write timers
 * and stores straight into the live record to bring a payment near instead of waiting for it, so
 * the order of write, wait and check matters. Expected amounts come from the loaded tables where
 * possible, so they follow a change of balance.
 */
#include <cmath>

#include "data/currency.h"
#include "dev/late_game.h"
#include "engine/ui.h"
#include "engine/widgets/scroll_rect_click_check.h"
#include "engine/widgets/scroll_view.h"
#include "play/menu_test.h"
#include "progression/buff_manager.h"
#include "research/building_block.h"
#include "research/building_game_manager.h"
#include "research/building_object.h"
#include "research/cluster_bonus_infinite_scroll.h"
#include "research/sell_price_infinite_scroll.h"
#include "ui/bottom_menu_button.h"

namespace gorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The accessors ask Hub() and Data() at each call and keep nothing, so a test can go on using them
// after a Restart. Plot and Box build widget paths: Plot(1, "unlockBtn") gives
// "contents[1].unlockBtn".
class RealEstateTest : public MenuTest {
 protected:
  static BuildingGameManager& Estate() { return *Hub().buildingGameManager; }
  static const Building& BuildingAt(int row) { return Data().building.listbuildingRow[row]; }
  static std::string Plot(int plot, const std::string& field) {
    return Format("contents[{0}].{1}", plot, field);
  }
  // The path is that of the box which the list names for this row at the moment of the call, so
  // ask for it again after scrolling instead of keeping the string.
  static std::string Box(const MilestoneList& list, int row, const std::string& field) {
    return list.ReturnBox(row)->Path() + "." + field;
  }

  // Checks nothing about the outcome, so it also serves the test in which an error popup comes up
  // instead of the page. The final wait lets the opening settle before a test taps or measures.
  void Visit() {
    Tap("techBottomBtn.myBtn");
    TapWhenReady("realEstateBtn");
    Wait(0.4);
  }

  // Ownership and chews go into the record as part of the boot, so the page already finds them
  // when it first opens.
  void VisitOwning(int buildings, double chews = 0) {
    BootToMainScreen([=](Player& player) {
      OwnBuildings(player, buildings);
      player.gum = chews;
    });
    Visit();
  }
};

TEST_F(RealEstateTest, StandsReadyForAPlayerWhoRushesPastTheTitlePage) {
  BootToMainScreen([](Player& player) { OwnBuildings(player, 3); });
  Restart();
  WaitUntilVisible("DatabaseManager.mainPage");
  // The tap comes as soon as the title page shows, and the page is opened as soon as onPlay is
  // set, with no pause between, so the estate has to be ready by then.
  Tap(windowSize / 2);
  WaitUntil([] { return Hub().onPlay; });
  Hub().OpenBuilding();
  Wait(0.4);
  EXPECT_TRUE(IsVisible("BuildingGameManager.closeBtn"));
}

TEST_F(RealEstateTest, StaysClosedBeforeTheThirdTheme) {
  // Boots without OwnBuildings: even with a count of 0 that helper prepares a player for whom the
  // page opens, as the next test shows.
  BootToMainScreen();
  Visit();
  EXPECT_TRUE(IsVisible("errorPopup"));
  EXPECT_FALSE(IsVisible("firstBtn"));
  WaitUntilHidden("errorPopup", 1);
}

TEST_F(RealEstateTest, TheFirstBuildingIsFreeAndItsChewsBuyTheNext) {
  VisitOwning(0);
  TapWhenReady("firstBtn");
  EXPECT_THAT(Record().unlocked_Building, ElementsAre(1));
  EXPECT_EQ(Record().unlocked_RealEstate, 1);
  EXPECT_EQ(BackStackDepth(), 2);

  // Leaves the purse short of the second building by exactly one payment of the first. Its unlock
  // button can therefore become reachable only after collecting, and the purchase must bring the
  // purse to 0.
  Record().gum = BuildingAt(1).price - BuildingAt(0).initial_produce_chew;
  // Moves the production timer close to its end: nothing may be paid in the next 1.9 seconds, and
  // the payment must follow within another 1.2.
  Record().otherData.clusterTimer[0] = 57;
  Wait(1.9);
  EXPECT_FALSE(IsReachable("getButton"));
  EXPECT_FALSE(IsReachable(Plot(1, "unlockBtn")));
  WaitUntilVisible("effectAnim", 1.2);
  EXPECT_EQ(Record().nowBuildingMoney, BuildingAt(0).initial_produce_chew);

  Tap("getButton");
  EXPECT_EQ(Record().nowBuildingMoney, 0);
  TapWhenReady(Plot(1, "unlockBtn"), 3);
  EXPECT_THAT(Record().unlocked_Building, ElementsAre(1, 2));
  EXPECT_EQ(Record().gum, 0);
  EXPECT_EQ(FindAll("myImg").size(), 2U);

  // Back takes one entry off the stack, the estate page, and leaves the menu that was opened
  // before it.
  PressKey(Key::Back);
  EXPECT_FALSE(IsVisible("getButton"));
  EXPECT_EQ(BackStackDepth(), 1);
}

// Collecting pays the store rounded up, as the store says.
TEST_F(RealEstateTest, TheStoreShowsTheChewsThatCollectingPays) {
  VisitOwning(1);
  Record().nowBuildingMoney = 12.4;
  Estate().UpdateCount();
  EXPECT_THAT(TextOf("BuildingGameManager.price"), testing::StartsWith("(13/"));
  Tap("getButton");
  // The chews need not be in the purse at the moment of the tap, so the exact amount is compared
  // only once some have arrived.
  WaitUntil([] { return Record().gum > 0; }, 2);
  EXPECT_EQ(Record().gum, 13);
}

TEST_F(RealEstateTest, BuildingsRiseOneAtATimeEvenIfThePageIsClosedMeanwhile) {
  VisitOwning(1, 1e9);
  EXPECT_FALSE(IsVisible(Plot(2, "unlockBtn")));
  // The second tap falls while the building just bought is still rising and must buy nothing,
  // although 1e9 chews would pay for it. The rise has to finish while the page is closed, or plot
  // 2 would not become ready after reopening.
  Tap(Plot(1, "unlockBtn"));
  Tap(Plot(2, "unlockBtn"));
  EXPECT_THAT(Record().unlocked_Building, ElementsAre(1, 2));

  Tap("BuildingGameManager.closeBtn");
  Wait(1.6);
  Tap("realEstateBtn");
  TapWhenReady(Plot(2, "unlockBtn"));
  EXPECT_THAT(Record().unlocked_Building, ElementsAre(1, 2, 3));
}

TEST_F(RealEstateTest, HoldingBuysEachLevelAtItsOwnPriceAndStopsAtTheTop) {
  VisitOwning(1, 1e6);
  const Building& first = BuildingAt(0);
  // A short hold buys a single level; the longer one below repeats the purchase until the top
  // level.
  Hold(Plot(0, "upgradeBtn"), 0.4);
  EXPECT_EQ(TextOf(Plot(0, "level")), "Lv. 2");
  EXPECT_FALSE(IsVisible("bonusNotice"));

  Hold(Plot(0, "upgradeBtn"), 1.5);
  double cost = 0;
  for (int level = 0; level < first.max_level; ++level) {
    // Each level's price is rounded before it is added, so the sum consists of whole numbers and
    // can be compared exactly. With an initial price of 100 and a multiplier of 15000, the factor
    // is 1.5 and the first three levels cost 100, 150 and 225.
    cost +=
        std::nearbyint(first.initial_upgrade_chew * std::pow(first.multiplier_upgrade_chew * 0.0001, level));
  }
  EXPECT_EQ(Record().upgrade_Building[0], first.max_level);
  EXPECT_EQ(Record().gum, 1e6 - cost);
  EXPECT_EQ(TextOf(Plot(0, "level")), "Lv. Max");
  EXPECT_TRUE(IsVisible("bonusNotice"));
}

TEST_F(RealEstateTest, ThePackAndTheBoostFavourGrowingBuildings) {
  BootToMainScreen([](Player& player) { player.upgrade_Building[0] = 2; });
  // Works on copies, so the table keeps its values, while the copied row still refers to the
  // building whose upgrade level was set to 2.
  Building growing = BuildingAt(0);
  growing.initial_produce_chew = 5;
  growing.addend_produce_chew = 15000;
  Building linear = growing;
  linear.addend_produce_chew = 0;
  linear.intger_add_produce_chew = 4;
  const auto pays = [&] {
    return std::vector{ReturnChew(growing, false), ReturnChew(growing, true), ReturnChew(linear, false)};
  };
  // At level 2 the growing building pays 5 * 1.5^2 = 11.25, so 11, and with true the next level's
  // 5 * 1.5^3 = 16.875, so 17. The linear one pays 5 + 2 * 4 = 13.
  EXPECT_THAT(pays(), ElementsAre(11, 17, 13));
  Record().otherData.playerBuff_ClusterPower = 1;
  // The pack triples a growing building and doubles a linear one. It multiplies the rounded pay: 3
  // * 11 is 33, whereas 3 * 11.25 would round to 34.
  EXPECT_THAT(pays(), ElementsAre(33, 51, 26));
  Hub().buffManager->onBuildingBoost = true;
  // The boost doubles the growing building once more and leaves the linear one at 26.
  EXPECT_THAT(pays(), ElementsAre(66, 102, 26));
}

TEST_F(RealEstateTest, TheDevelopersSwitchPaysAtEveryTick) {
  VisitOwning(2);
  Estate().SetCheatMod();
  Wait(2);
  // The second call switches the mode off again. The wait after it must add nothing, so the store
  // still holds the two payments of the first two seconds.
  Estate().SetCheatMod();
  Wait(2);
  EXPECT_EQ(Record().nowBuildingMoney, 2 * Estate().ReturnOneCyclePay());
}

TEST_F(RealEstateTest, TimeAwayPaysWholeMinutesUpToTheCapacity) {
  VisitOwning(2);
  // 150 seconds hold two whole minutes; the remaining 30 seconds pay nothing yet.
  Away(150);
  Wait(2);
  EXPECT_EQ(Record().nowBuildingMoney, 2 * Estate().ReturnOneCyclePay());

  // Thirty days would produce far more than fits, so the store must stand exactly at its capacity,
  // and a full store raises the notices that collecting clears.
  Restart(30 * 24 * 3600);
  EnterMainScreen();
  Visit();
  EXPECT_EQ(Record().nowBuildingMoney, Hub().ReturnMaxGum());
  WaitUntilVisible("getNotice", 1);
  EXPECT_TRUE(Menu().techBottomBtn->onCluster);
  Tap("getButton");
  WaitUntilHidden("getNotice", 1.1);
  EXPECT_FALSE(Menu().techBottomBtn->onCluster);
}

TEST_F(RealEstateTest, AVideoBoostsProductionForUpToThreeHours) {
  VisitOwning(1);
  Tap("feverBuffBtn");
  TapWhenReady("rewardVideoBtn");
  WatchVideo();
  WaitUntilVisible("activateBuffBtn", 2);
  EXPECT_THAT(TextOf("buffBtnCountdown"), testing::StartsWith("00:59:"));

  Record().otherData.clusterTimer[0] = 58;
  // Emptied so that the store then holds only what the boosted production brings, twice the first
  // building's initial pay.
  Record().nowBuildingMoney = 0;
  Wait(1.02);
  EXPECT_EQ(Record().nowBuildingMoney, 2 * BuildingAt(0).initial_produce_chew);

  // A video adds an hour and the total may not pass three, so the offer returns once no more than
  // 7200 seconds remain: 7200.4 after the first wait is too much, 7199.8 after the second is not.
  Hub().buffManager->buildingBoostTimer = 7200.5;
  Wait(0.1);
  EXPECT_FALSE(IsReachable("rewardVideoBtn"));
  Wait(0.6);
  EXPECT_TRUE(IsReachable("rewardVideoBtn"));

  // Longer than the boost has left, so the countdown has to stop at zero and not run below it.
  Away(7300);
  WaitUntilHidden("activateBuffBtn", 2);
  EXPECT_EQ(TextOf("buffBtnCountdown"), "00:00:00");
}

TEST_F(RealEstateTest, TheArrowsReachOneClusterPerThemeHoweverFastTheyAreTapped) {
  VisitOwning(10);
  // Taps without waiting for the page to slide. Pages count from 1, so the fourth tap must stop at
  // 3; one step left is page 2, the cluster at index 1, whose plot 4 shows building 5 + 4 = 9.
  for (int tap = 0; tap < 4; ++tap) TapOver("canMenuRightBtn");
  EXPECT_EQ(Estate().nowPage, 3);
  TapOver("canMenuLeftBtn");
  Wait(1.9);
  EXPECT_EQ(TextOf("headText"), Tr(Data().cluster.listclusterRow[1].cluster_name));
  EXPECT_EQ(TextOf(Plot(4, "_name")), Tr(BuildingAt(9).building_name));
  for (int index = 0; index < 3; ++index) EXPECT_EQ(Estate().blocks[index]->activeSelf(), index == 1);
  EXPECT_NEAR(Estate().blocks[1]->node().position().x, Estate().view->node().position().x, 0.1);
}

TEST_F(RealEstateTest, FingersMoveTheViewButNeverOffTheLand) {
  VisitOwning(1);
  Wait(1);
  const BuildingBlock& picture = *Estate().blocks[0];
  const float restX = picture.node().position().x;
  const Vec2 row = Find(Plot(1, "_name")).Pixels().Center();
  // This drag starts on a row of the list, so the street must not follow it, though it runs
  // sideways.
  Drag(row, row + Vec2{150, 0});
  EXPECT_EQ(picture.node().position().x, restX);

  // Pulls to the right more often than the land is wide, so the land's left edge must come to rest
  // on the view's left edge.
  for (int drag = 0; drag < 3; ++drag) Drag({20, 350}, {520, 350});
  EXPECT_NEAR(picture.land->node().WorldRect().min.x, Estate().view->node().WorldRect().min.x, 0.1);

  Down(0, {200, 350});
  Down(1, {300, 350});
  // Ten pixels of spreading are enough to start the zoom, which goes on while the fingers stay
  // down. Two seconds bring the scale above 4, and it may not exceed 5.
  Move(1, {310, 350});
  Wait(2);
  EXPECT_GT(picture.node().scale().x, 4);
  EXPECT_LE(picture.node().scale().x, 5);
}

// The list tells the street that it is being scrolled, so that the finger on it moves only the list.
TEST_F(RealEstateTest, AFingerThatScrollsTheListLeavesTheStreetAlone) {
  VisitOwning(5);
  Wait(1.5);
  const BuildingBlock& picture = *Estate().blocks[0];
  const Vec2 rest = picture.node().position();
  const ScrollRectClickCheck& check = *Estate().scrollRectClickCheck;
  const float listTop = Estate().list->content().anchoredPosition().y;
  const Vec2 from = Find(Plot(3, "_name")).Pixels().Center();
  Down(0, from);
  // The path is slanted on purpose: its sideways part, 80 pixels in all, would shift the street if
  // the finger reached it as well as the list.
  for (int step = 1; step <= 10; ++step) Move(0, from + Vec2{8, -18} * static_cast<float>(step));
  EXPECT_TRUE(check.isScrolling);
  Wait(0.5);
  EXPECT_NE(Estate().list->content().anchoredPosition().y, listTop);
  EXPECT_EQ(picture.node().position(), rest);
  Up(0, from + Vec2{80, -180});
  EXPECT_FALSE(check.isScrolling);
  Wait(0.5);
  EXPECT_EQ(picture.node().position(), rest);
}

// Climbs from the node through its parents. A node counts as held by itself, and a null node is
// held by nothing.
bool Holds(const Node& owner, const Node* node) {
  for (; node; node = node->parent()) {
    if (node == &owner) return true;
  }
  return false;
}

// The gauges over the buildings, as far as the street's window shows them, that cross a control of the page.
std::vector<std::string> GaugesUnderControls(const std::vector<Widget>& screen, const Node& page,
                                             const Node& window) {
  std::vector<std::string> found;
  for (const Widget& gauge : screen) {
    if (!gauge.AnswersTo("clusterBone")) continue;
    // Only the part of the gauge inside the window counts, since the rest is not seen.
    const Rect seen = gauge.area.Intersection(window.WorldRect());
    for (const Widget& control : screen) {
      const Rect both = seen.Intersection(control.area);
      // Controls inside the window belong to the street and are left out. An overlap counts only
      // if it is more than 1 unit both wide and high: 40 by 0.5 is a mere touch, 40 by 3 is
      // reported.
      if (control.kind() == Widget::Kind::Button && Holds(page, control.node) &&
          !Holds(window, control.node) && !both.IsEmpty() && std::min(both.Size().x, both.Size().y) > 1) {
        found.push_back(gauge.names.front() + " under " + control.names.front());
      }
    }
  }
  return found;
}

TEST_F(RealEstateTest, AZoomedStreetStaysClearOfThePageControls) {
  VisitOwning(5);
  Wait(1.5);
  const Node& window = Estate().view->node();
  const auto zoom = [] { return Estate().blocks[0]->node().scale().x; };
  const float y = Find("BuildingGameManager.view").Pixels().Center().y;
  for (const float wanted : {1.5f, 2.0f, 2.5f, 3.0f, 4.0f}) {
    // Fingers held apart go on zooming in until they lift.
    Down(0, {230, y});
    Down(1, {310, y});
    Move(1, {320, y});
    while (zoom() < wanted) Step();
    Up(1, {320, y});
    Up(0, {230, y});
    for (const float side : {-1.0f, 1.0f}) {
      // For side -1 the finger runs from 510 to 30, for side 1 from 30 to 510. Four drags bring
      // the street to its end on that side even at the larger zooms.
      for (int drag = 0; drag < 4; ++drag) Drag({270 - side * 240, y}, {270 + side * 240, y});
      Wait(0.5);
      EXPECT_THAT(GaugesUnderControls(Screen(), *Estate().thisPage, window), IsEmpty())
          << "zoomed " << zoom() << ", towards " << side;
      // Nor does the window cut a gauge at its top.
      for (const BuildingObject* building : Estate().blocks[0]->contents) {
        const Node& gauge = *building->gauge->node().parent();
        EXPECT_LE(gauge.WorldRect().max.y, window.WorldRect().max.y) << "zoomed " << zoom();
      }
    }
  }
}

TEST_F(RealEstateTest, EachBuildingRewardIsPaidOnce) {
  VisitOwning(3);
  const double capacity = Hub().ReturnMaxGum();
  const double gems = Record().gem;
  const MilestoneList& list = *Hub().clusterBonusInfiniteScroll;
  Tap("bonusBtn");
  Wait(0.4);
  EXPECT_FALSE(IsVisible(Box(list, 2, "getBtn")));
  EXPECT_EQ(TextOf(Box(list, 3, "weight")), "?");
  for (int row : {1, 0}) {
    ScrollTo(Box(list, row, "getBtn"));
    // The place is kept before the first tap, so the second lands on the same spot even if the
    // button has gone. A reward paid twice would show in the gems (row 1) or in the capacity (row
    // 0).
    const Vec2 claim = Find(Box(list, row, "getBtn")).Pixels().Center();
    Tap(claim);
    Tap(claim);
  }
  Wait(1.5);
  EXPECT_EQ(Record().gem, gems + BuildingAt(1).reward_count);
  EXPECT_EQ(Hub().ReturnMaxGum(), 2 * capacity);
  EXPECT_FALSE(IsVisible("bonusNotice"));
}

TEST_F(RealEstateTest, ARecycledBoxPaysTheSaleRecordThatItShows) {
  constexpr int kBest = 20;
  BootToMainScreen([](Player& player) {
    // A sale of exactly the goal price is enough to reach the record.
    player.maximumSellPrice = Data().record.listrecordRow[kBest].goal_price;
    // The records below count as claimed, so row 20 has the only button. Boxes are reused while
    // the list scrolls, so the claim must mark the row shown and not the box's own place.
    std::fill_n(player.otherData.weightClearReward.begin(), kBest, 1);
  });
  const Records::Record& record = Data().record.listrecordRow[kBest];
  const MilestoneList& list = *Menu().sellPriceInfiniteScroll;
  const double gems = Record().gem;
  Open(kVehicles);
  EXPECT_TRUE(IsVisible("sellPriceNotice"));
  Tap("sellPriceBtn");
  Wait(0.4);
  EXPECT_EQ(TextOf(Box(list, kBest, "weight")), Currency::ToCurrencyString(record.goal_price));
  EXPECT_EQ(FindAll("getBtn").size(), 1U);

  Tap(Box(list, kBest, "getBtn"));
  Wait(1.5);
  EXPECT_EQ(Record().gem, gems + record.reward_dia);
  EXPECT_EQ(Record().otherData.weightClearReward[kBest], 1);
  EXPECT_FALSE(IsVisible("getBtn"));
  EXPECT_FALSE(IsVisible("sellPriceNotice"));
  PressKey(Key::Back);
  EXPECT_TRUE(IsReachable("sellPriceBtn"));
}

// 9999 of one unit is one short of the next, so 4양 9999자 is nearly 5양. The last case is just as
// near and yet stays as it is, so the rounding is no general rule.
TEST(KoreanGoalTest, OnlyTheKnownNearMissesAreRounded) {
  EXPECT_EQ(RoundKoreanGoal("4양 9999자"), "5양");
  EXPECT_EQ(RoundKoreanGoal("99훈 9999겁"), "100훈");
  EXPECT_EQ(RoundKoreanGoal("49양 9999자"), "49양 9999자");
}

}  // namespace
}  // namespace gorvik
