/*
 * Plays the laboratory, where one research at a time is bought, counts down and raises a bonus.
 * The fixture starts the first research, and the tests then let it end by waiting, by time away,
 * by diamonds or by a video, and check that the result outlasts focus changes and restarts. Tests
 * change the loaded research table itself to set times and prices, which has to happen before the
 * laboratory opens.
 */
#include "play/field_test.h"
#include "research/labo_icon.h"
#include "research/labo_line.h"
#include "research/tech_tree_manager.h"

namespace gorvik {
namespace {

using enum TechLiner::line;
using testing::ElementsAre;

// A connector's index is the value of its enumerator, so the result comes in the order of the
// enum, and ElementsAre may rely on that. With no active connector it is empty.
std::vector<TechLiner::line> Shown(const std::vector<Node*>& connectors) {
  std::vector<TechLiner::line> kinds;
  for (size_t kind = 0; kind < connectors.size(); ++kind) {
    if (connectors[kind]->activeSelf()) kinds.push_back(static_cast<TechLiner::line>(kind));
  }
  return kinds;
}

// The tree begins with research 0; 1 and 2 follow it; 3 follows 1, 4 follows both, and 5 follows 2.
class ResearchTest : public FieldTest {
 protected:
  static TechTreeManager& Lab() { return *Hub().techTreeManager; }
  // Hands out the table's own row, not a copy, so that tests can write to it.
  static Researchs::Research& Research(int row) { return Data().research.listresearchRow[row]; }
  static std::string Icon(int row, const std::string& field) {
    return Lab().IconOf(Research(row).id)->Path() + "." + field;
  }

  void OpenLab() {
    Tap("techBottomBtn.myBtn");
    TapWhenReady("researchBtn");
    Wait(0.3);
  }

  // The first research lasts this long, if not as the table says.
  void StartFirstResearch(double seconds = 0) {
    BootToMainScreen([](Player& player) {
      player.junk = 1000;
      player.gem = 100;
    });
    // Written after the boot has loaded the table and before the purchase starts the countdown.
    // Zero keeps the table's time.
    if (seconds > 0) Research(0).initial_time = seconds;
    OpenLab();
    Tap("TechTreeManager.upgradeBtn");
    Wait(0.3);
  }

  void ReopenAfter(double secondsClosed) {
    Restart(secondsClosed);
    EnterMainScreen();
    OpenLab();
  }
};

TEST_F(ResearchTest, AResearchEndsAcrossARestartAndWeighsOnTheNextSale) {
  StartFirstResearch();
  EXPECT_EQ(Record().junk, 1000 - Research(0).initial_price);
  EXPECT_TRUE(IsVisible(Icon(0, "timeNotice")));
  EXPECT_FALSE(IsVisible(Icon(0, "notice")));
  TapOver("TechTreeManager.upgradeBtn");
  EXPECT_EQ(Record().junk, 1000 - Research(0).initial_price) << "one research at a time";

  ReopenAfter(2);
  EXPECT_TRUE(IsVisible("nowUpgradePanel"));
  // The two seconds for which the game was closed must be taken off the countdown too.
  EXPECT_LT(Lab().timer, Research(0).initial_time - 2);

  ReopenAfter(30);
  EXPECT_EQ(TextOf("compleateTechCount"), "10%");
  Away(1);
  Wait(2);
  // Leaving the completion panel with Back must still credit the level, as its button would.
  PressKey(Key::Back);
  EXPECT_EQ(Record().upgrade_Techtree[0], 1);
  EXPECT_TRUE(IsVisible("TechTreeManager.popup"));
  EXPECT_EQ(BackStackDepth(), 2);

  PressKey(Key::Back);
  PressKey(Key::Back);
  Load(2);
  Tap("sellingBtn");
  Wait(2);
  // The research adds 10% to the weight: two papers of 5 grams would count as 11 grams, not 10.
  // The product with 1.1 is not exact in binary, hence the tolerance.
  EXPECT_NEAR(Record().accumulatedWeight, 2 * 1.1 * Data().trash.ReturnToID(kPaper)->w_initial_value, 1e-6);
}

TEST_F(ResearchTest, TheCountdownEndsWhereverThePlayerIs) {
  StartFirstResearch(2);
  // Leaves the laboratory and the menu, so the research runs out on the main screen and its panel
  // has to come up there.
  PressKey(Key::Back);
  PressKey(Key::Back);
  TapWhenReady("compleateBtn", 3);
  EXPECT_EQ(Data().techBonus.trashWeight, 10);
  EXPECT_EQ(BackStackDepth(), 0);
}

TEST_F(ResearchTest, HoursAwayCountAlthoughTheClockCatchesUpLate) {
  StartFirstResearch(5000);
  Away(7200);
  // Time away need not count at the very moment of return, so the panel has a few seconds to
  // appear.
  WaitUntilVisible("compleatePanel", 3);
}

TEST_F(ResearchTest, ADiamondFinishIsPaidOnceAndHoldsThroughFocusAndRestart) {
  StartFirstResearch(900);
  TapOver("nowEndedBtn");
  EXPECT_EQ(Record().gem, 100) << "160 diamonds are too many";

  Record().gem = 200;
  // The gems were written straight into the record, so a frame has to pass before the button can
  // take them into account.
  Step();
  EXPECT_EQ(TextOf("nowEndedCountText"), "160");
  Tap("nowEndedBtn");
  EXPECT_EQ(Record().gem, 40);
  // Losing and regaining the focus must not bring back the countdown that was paid off.
  Away(1);
  EXPECT_FALSE(IsVisible("nowUpgradePanel"));

  Restart();
  EnterMainScreen();
  // The restarted game works with the table's own time, so the longer one is set again before the
  // laboratory opens. Otherwise a research that resumed by mistake could run out unnoticed.
  Research(0).initial_time = 900;
  OpenLab();
  EXPECT_FALSE(IsVisible("nowUpgradePanel"));
  TapWhenReady("compleateBtn");
  EXPECT_EQ(Record().upgrade_Techtree[0], 1);
}

TEST_F(ResearchTest, AVideoSkipsHalfAnHourForGoodWhileTheDayHasJumpsLeft) {
  StartFirstResearch(3000);
  Record().otherData.dailyMinuteJump = 1;
  Tap("minuteJumpBtn");
  WatchVideo();
  Away(1);
  // 3000 - 1800 leaves 1200 seconds, and the steps since the start take a few more, so 1180 to
  // 1200 passes.
  EXPECT_NEAR(Lab().timer, 1190, 10);
  EXPECT_EQ(TextOf("munitejumpUnableText"), "(0/4)");
  EXPECT_FALSE(IsReachable("minuteJumpBtn"));
}

TEST_F(ResearchTest, TheTreeOpensAlongItsJoints) {
  BootToMainScreen([](Player& player) {
    player.junk = player.gem = 5000;
    player.upgrade_Techtree[0] = Research(0).max_level;
    player.upgrade_Techtree[1] = Research(1).max_level;
    // One level short of its maximum: research 3 is open, since it needs only 1, while 4 still
    // waits for 2. Finishing that last level below must open 4 and 5 together.
    player.upgrade_Techtree[2] = Research(2).max_level - 1;
  });
  OpenLab();
  EXPECT_EQ(TextOf("TechTreeManager.nextOption"), Tr(kMaximumText));
  TapOver("TechTreeManager.upgradeBtn");
  EXPECT_EQ(Record().otherData.NowResearch, 0) << "nothing follows the last level";

  EXPECT_FALSE(IsVisible(Icon(3, "box[0].locked")));
  EXPECT_TRUE(IsVisible(Icon(4, "box[0].locked")));
  Tap(Icon(4, "myBtn"));
  Tap("TechTreeManager.unableBtn");
  EXPECT_TRUE(ShowsText(Tr(529009)));

  TapWhenReady(Icon(2, "myBtn"));
  Tap("TechTreeManager.upgradeBtn");
  TapWhenReady("nowEndedBtn");
  TapWhenReady("compleateBtn");
  EXPECT_EQ(TextOf(Icon(2, "mycount")), "(4/4)");
  EXPECT_TRUE(IsVisible(Icon(4, "notice")));
  EXPECT_TRUE(IsVisible(Icon(5, "notice")));
  EXPECT_FALSE(research::ReturnUnlockedIcon(Research(6)));

  EXPECT_THAT(Shown(Lab().middleLines[0]->lines), ElementsAre(line_2, line_3));
  EXPECT_THAT(Shown(Lab().middleLines[0]->highlightLines), ElementsAre(line_2, line_3));
  EXPECT_THAT(Shown(Lab().middleLines[2]->lines), ElementsAre(line_13, line_35));
  EXPECT_THAT(Shown(Lab().middleLines[2]->highlightLines), ElementsAre());
  EXPECT_FALSE(Lab().lines.front()->mySlots[2]->head->activeSelf());
  EXPECT_FALSE(Lab().lines.back()->mySlots[2]->tail->activeSelf());
}

TEST_F(ResearchTest, AResearchPricedInChewTakesChew) {
  BootToMainScreen([](Player& player) { player.junk = 1000; });
  // 303 is the goods id under which the shop credits gum, so the 1000 junk must neither pay for
  // this research nor be touched.
  Research(0).price_type = 303;
  OpenLab();
  Tap("TechTreeManager.unableBtn");
  EXPECT_TRUE(ShowsText(Tr(529010)));

  // Exactly the price, so the purchase has to succeed and leave 0.
  Record().gum = Research(0).initial_price;
  TapWhenReady(Icon(0, "myBtn"));
  Tap("TechTreeManager.upgradeBtn");
  EXPECT_EQ(Record().gum, 0);
  EXPECT_EQ(Record().junk, 1000);
}

}  // namespace
}  // namespace gorvik
