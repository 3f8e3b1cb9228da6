/*
 * Plays the draw machines through their buttons and checks prices, odds, prizes and the ways a
 * draw is refused. Most tests open the page with an edited record, tap a button on a machine's
 * card, wait for the reveal to end and compare the record with what the screen says. A few skip
 * the page and call the rolling, levelling or collecting functions directly after a plain start.
 * The record and the data tables are shared with the running game, so a test that changes them
 * while the page is open may have to refresh or reopen it.
 */
#include <cmath>
#include <numeric>

#include "core/game_manager.h"
#include "data/tables/row_search.h"
#include "engine/drawing/image.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "play/play_test.h"
#include "shop/gatcha_manager.h"

namespace gorvik {
namespace {

using namespace gacha;
using testing::ElementsAre;

constexpr int kAd = GachaContentsBox::kAdButton;
constexpr int kSingle = GachaContentsBox::kSingleButton;
constexpr int kTen = GachaContentsBox::kTenButton;
constexpr int kFifty = GachaContentsBox::kFiftyButton;

int Sum(const std::vector<int>& counts) {
  return std::accumulate(counts.begin(), counts.end(), 0);
}

// Clears the list first, so that themes already owned are not entered twice. Its signature lets it
// serve as a record edit for OpenWith.
void OwnEveryTheme(Player& record) {
  record.unlocked_Theme.clear();
  for (const auto& theme : Data().theme.listthemeRow) record.unlocked_Theme.push_back(theme.theme_id);
}

class GachaTest : public PlayTest {
 protected:
  // Builds a widget's name from its place on the page: machine 3, button 1 and "price" give
  // "contentsBoxs[3].buttons[1].price".
  static std::string Card(int machine, int button, const std::string& field) {
    return Format("contentsBoxs[{0}].buttons[{1}].{2}", machine, button, field);
  }

  // The edit is applied on the way to the main screen and the two counts are cleared after it, so
  // an edit cannot preset them. With them at 0, a sum over the counts is the number of pieces
  // drawn.
  void OpenWith(const RecordEdit& edit = {}) {
    BootToMainScreen(edit);
    // Without the pieces that a new player starts with.
    Record().count_Foot[0] = Record().count_Guardian[0] = 0;
    Tap("gachaBtn");
  }
  void Draw(int machine, int button) { TapWhenReady(Card(machine, button, "myBtn")); }
  void WaitForTheEnd() { WaitUntilVisible("replayButton"); }
  void CloseResults() {
    WaitForTheEnd();
    PressKey(Key::Back);
  }
  // Only the commonest tier, so that no grand prize holds the reveal up.
  static void DrawOnlyCommons() {
    // This changes the loaded table itself, so it holds for all later draws of the test, not just
    // the next one.
    for (auto& tier : Data().gacharate.listgacharateRow) tier.rate = 0;
  }
};

TEST_F(GachaTest, TiersFollowTheRateTableAtTheFirstAndTheLastLevel) {
  constexpr int kDraws = 200000;
  Start();
  const auto& rates = Data().gacharate.listgacharateRow;
  for (int level : {0, TopLevel(kFoot)}) {
    Record().gachaLevelFoot = level;
    std::vector<int> drawn(Data().foot.listfootRow.size());
    // A row past the end of the table makes at() throw, so a roll that overshoots fails the test.
    for (const Prize& prize : Roll(kFoot, kDraws)) ++drawn.at(prize.row);
    int inTiers = 0;
    for (int tier = 0; tier < kGachaTierCount; ++tier) {
      // The rate table runs the other way from the prizes: its last row belongs to tier 0, which
      // is the prize row equal to the level. Rates are parts of 10000, so a rate of 2500 would
      // expect 50000 of the 200000 draws.
      const double expected = kDraws * (rates[kGachaTierCount - 1 - tier].rate / 10000.0);
      // The square root of the expected count is at least the standard deviation of such a count,
      // so chance alone very seldom strays four of them. For 50000 expected that allows about 894
      // either way.
      EXPECT_NEAR(drawn.at(level + tier), expected, 4 * std::sqrt(expected)) << level << " " << tier;
      inTiers += drawn.at(level + tier);
    }
    // Together the tiers must account for all the draws, so no prize came from below the level or
    // above its last tier.
    EXPECT_EQ(inTiers, kDraws);
  }
}

TEST_F(GachaTest, ALevelKeepsTheRestOfItsDrawsAndStopsAtTheTop) {
  Start();
  const auto& levels = Data().gachalevel.listgachalevelRow;
  // Enough for two levels and 7 draws over, so one call has to climb twice and keep the 7.
  Record().accumulatedGatchaGuardian = levels[0].levelup_try_count + levels[1].levelup_try_count + 7;
  EXPECT_EQ(AdvanceLevel(kGuardian).draws, 7);
  EXPECT_EQ(Record().gachaLevelGuardian, 2);
  Record().accumulatedGatchaGuardian = 1000000;
  AdvanceLevel(kGuardian);
  // The best prize on offer is then the table's last row, so the level stops where its tiers still
  // fit the table.
  EXPECT_EQ(Odds(kGuardian).front().row, Count(Data().guardian.listguardianRow) - 1);
}

TEST_F(GachaTest, TenDrawsTakeTicketsThenDiamondsThenAreRefused) {
  OpenWith([](Player& record) {
    record.ticketGuardian = 19;
    record.gem = 130;
  });
  Draw(kGuardian, kTen);
  // The reveal is still running, so a second draw must be turned down before it takes anything.
  EXPECT_FALSE(Hub().gachaManager->PlayGacha(kGuardian, 1, false)) << "one draw at a time";
  PressKey(Key::Back);
  WaitForTheEnd();
  EXPECT_EQ(FindAll("EquipItemBox.item").size(), 10U);
  EXPECT_EQ(Record().ticketGuardian, 9);
  EXPECT_EQ(Record().gem, 130);

  TapWhenReady("replayButton");
  WaitForTheEnd();
  // Nine tickets cannot pay for ten draws, and the two currencies are not mixed: the tickets stay
  // and 100 diamonds go, from 130 to 30. The third try finds too little of either and is refused.
  EXPECT_EQ(Record().ticketGuardian, 9);
  EXPECT_EQ(Record().gem, 30);
  EXPECT_EQ(TextOf("levelCount"), "20/40");
  TapWhenReady("replayButton");
  EXPECT_TRUE(ShowsText(Tr(260012)));
  EXPECT_EQ(Sum(Record().count_Guardian), 20);

  PressKey(Key::Back);
  Draw(kGuardian, kSingle);
  CloseResults();
  // One draw is within reach of the nine tickets, so a ticket goes and the 30 diamonds stay.
  EXPECT_EQ(Record().ticketGuardian, 8);
  EXPECT_EQ(Record().gem, 30);
  PressKey(Key::Back);
  EXPECT_EQ(BackStackDepth(), 0);
  EXPECT_FALSE(IsVisible("gachaPage"));
}

// The price on a button, and on "Draw again", is what a tap takes: a ticket while there is one.
TEST_F(GachaTest, EverySingleDrawShowsTheTicketItTakesAndThenItsDiamonds) {
  OpenWith([](Player& record) {
    record.ticketGuardian = record.ticketFoot = record.ticketArtifact = 2;
    record.gem = 0;
  });
  const auto expectPrice = [this](const std::string& priceName, const std::string& iconName, int machine,
                                  bool ticket) {
    const std::string shown = ticket ? TicketPicture(machine) : "gem";
    EXPECT_EQ(TextOf(priceName), ticket ? "1" : ToText(ReturnGachaPrice(machine, 1)));
    EXPECT_EQ(Find(iconName).node->Get<Image>().picture(), engine().pictures().Find(shown));
  };
  for (int machine : {kGuardian, kFoot, kArtifact}) {
    SCOPED_TRACE(machine);
    const int price = ReturnGachaPrice(machine, 1);
    Record().gem = price;
    // The record was changed behind the page's back, so the buttons have to be told to redraw.
    Hub().gachaManager->UpdateAllButtons();
    expectPrice(Card(machine, kSingle, "price"), Card(machine, kSingle, "icon"), machine, true);
    Draw(machine, kSingle);
    WaitForTheEnd();
    EXPECT_EQ(Tickets(machine), 1);
    expectPrice("replayButtonPrice", "replayIcon", machine, true);
    EXPECT_FALSE(IsVisible("unactiveBtn"));

    TapWhenReady("replayButton");
    WaitForTheEnd();
    EXPECT_EQ(Tickets(machine), 0);
    // With two tickets and diamonds for one draw, the first two draws take the tickets and leave
    // the diamonds whole, and only the third spends them.
    EXPECT_EQ(Record().gem, price);
    expectPrice("replayButtonPrice", "replayIcon", machine, false);
    TapWhenReady("replayButton");
    WaitForTheEnd();
    EXPECT_EQ(Record().gem, 0);
    EXPECT_TRUE(IsVisible("unactiveBtn"));
    PressKey(Key::Back);
    expectPrice(Card(machine, kSingle, "price"), Card(machine, kSingle, "icon"), machine, false);
    EXPECT_TRUE(IsVisible(Card(machine, kSingle, "unActiveBtn")));
  }
}

TEST_F(GachaTest, VideoDrawsWaitTenMinutesAndEndForTheDay) {
  OpenWith();
  Draw(kFoot, kAd);
  WatchVideo();
  TapWhenReady("replayBtn_Free");
  EXPECT_EQ(Sum(Record().count_Foot), 10);
  EXPECT_EQ(TextOf(Card(kFoot, kAd, "rvCount")), "(1/2)");
  Wait(1);
  // Matches 9:50 to 9:59, so the check does not hang on the exact second.
  EXPECT_THAT(TextOf(Card(kFoot, kAd, "timer")), testing::StartsWith("9:5"));
  Draw(kFoot, kAd);
  // A tap on the card while it waits must not start loading a video.
  EXPECT_FALSE(Hub().loading->activeSelf());

  // Cuts the wait down to its last moment instead of playing through ten minutes.
  Record().otherData.timers[kFoot] = 1;
  WaitUntilHidden(Card(kFoot, kAd, "unActiveBtn"));
  Draw(kFoot, kAd);
  WatchVideo();
  TapWhenReady("replayBtn_Free");
  Wait(1);
  EXPECT_EQ(Sum(Record().count_Foot), 20);
  EXPECT_TRUE(IsVisible(Card(kFoot, kAd, "unActiveBtn")) && IsVisible(Card(kFoot, kAd, "rvIcon")));
}

TEST_F(GachaTest, TheEventGivesNineVideoDrawsButNoneMoreOfArtifacts) {
  options.settings["remoteConfig.is_adgacha_event"] = "03/06/2025 00:00:00";
  OpenWith();
  EXPECT_EQ(TextOf(Card(kGuardian, kAd, "rvCount")), "(9/9)");
  EXPECT_EQ(TextOf(Card(kArtifact, kAd, "rvCount")), "(1/1)");
  EXPECT_THAT(TextOf("GatchaManager.eventText"), testing::HasSubstr("11:59:"));
}

TEST_F(GachaTest, ARepeatMovesFromDiamondsToTicketsButNeverBack) {
  OpenWith([](Player& record) { record.gem = 500; });
  Draw(kArtifact, kTen);
  Tap("autoBtn");
  Record().ticketArtifact = 25;
  WaitForTheEnd();
  EXPECT_TRUE(ShowsText(Tr(260015)));
  // The first ten cost 200 of the 500 diamonds. The tickets given meanwhile pay for two more tens,
  // from 25 to 5, and there the repeat ends though 300 diamonds would buy another.
  EXPECT_EQ(Record().gem, 300);
  EXPECT_EQ(Record().ticketArtifact, 5);
  EXPECT_EQ(Sum(Record().count_Artifact), 30);
  EXPECT_EQ(BackStackDepth(), 2);
}

TEST_F(GachaTest, ARepeatRunsUntilTheDiamondsEndOrThePanelCloses) {
  OpenWith([](Player& record) { record.gem = 350; });
  DrawOnlyCommons();
  Draw(kFoot, kTen);
  Tap("autoBtn");
  WaitForTheEnd();
  // Three tens at 100 each fit into 350, which leaves 50 and 30 pieces.
  EXPECT_EQ(Record().gem, 50);
  EXPECT_EQ(Sum(Record().count_Foot), 30);

  Record().gem = 1000;
  TapWhenReady("replayButton");
  Tap("autoBtn");
  Wait(0.8);
  Tap("exitRewardBtn");
  // Leaves time for another draw to be paid, so 900 shows that closing the panel ended the repeat
  // after one.
  Wait(2);
  EXPECT_EQ(Record().gem, 900);
  EXPECT_FALSE(IsVisible("gachaPanel") || Hub().backBtnLock);
}

TEST_F(GachaTest, QuittingDuringARevealLosesNothing) {
  OpenWith([](Player& record) { record.ticketArtifact = 50; });
  Draw(kArtifact, kFifty);
  // Restarts in the middle of the reveal, so the prizes must already be in the record by then and
  // not wait to be shown.
  Restart();
  EXPECT_EQ(Sum(Record().count_Artifact), 50);
  EXPECT_THAT(Record().unlocked_Artifact, testing::UnorderedElementsAre(0, 1, 2, 3, 5, 6));
  EXPECT_EQ(Sum(Record().upgrade_Artifact), 6);
}

TEST_F(GachaTest, TalismansAtTheirMaximumLeaveTheOddsAndAtLastRefuseTheDraw) {
  const auto maxOut = [](int row) {
    Record().upgrade_Artifact[row] = Data().artifact.listartifactRow[row].max_level;
  };
  OpenWith(OwnEveryTheme);
  for (int row : {7, 8, 9, 10}) maxOut(row);
  TapWhenReady("contentsBoxs[3].questionBtn");
  // With rows 7 to 10 at their maximum only 11 and 12 remain, at even odds, and the list ends
  // after two entries.
  EXPECT_THAT(TextOf("percentagePanel.items[1]"), testing::HasSubstr("50%"));
  EXPECT_FALSE(IsVisible("percentagePanel.items[2]"));
  TapWhenReady("percentagePanel.exitBtn");

  EXPECT_EQ(TextOf(Card(kTalisman, kTen, "price")), Tr(231016));
  Draw(kTalisman, kTen);
  CloseResults();
  EXPECT_EQ(Record().count_Artifact[11] + Record().count_Artifact[12], 10);
  EXPECT_EQ(TextOf(Card(kTalisman, kTen, "price")), "400");

  for (int row : {11, 12}) maxOut(row);
  Record().gem = 1000;
  // Closing and reopening the page brings its buttons up to date with the levels just set.
  PressKey(Key::Back);
  Tap("gachaBtn");
  for (int button : {kTen, kFifty}) {
    EXPECT_TRUE(IsVisible(Card(kTalisman, button, "unActiveBtn")));
    Draw(kTalisman, button);
    EXPECT_TRUE(ShowsText(Tr(2808001)));
    EXPECT_FALSE(IsVisible("gachaPanel"));
  }
  EXPECT_EQ(Record().gem, 1000);
}

TEST_F(GachaTest, AMachineWithNothingLeftSaysSoOnItsCardAndNoDotInvitesADraw) {
  OpenWith([](Player& record) {
    OwnEveryTheme(record);
    // The shipped artifacts include two without a maximum.
    for (auto& row : Data().artifact.listartifactRow) {
      // A negative maximum stands for none, and such a row could not be filled up. This has to
      // come before the levels are copied from the table below.
      if (row.max_level < 0) row.max_level = 10;
    }
    // The talismans' free ten draws are still untaken, and the artifacts' video draw would be ready.
    record.otherData.talismanFreeGacha = false;
    const auto& artifacts = Data().artifact.listartifactRow;
    for (std::size_t row = 0; row < artifacts.size(); ++row)
      record.upgrade_Artifact[row] = artifacts[row].max_level;
  });
  struct Case {
    int machine;
    int freeButton;
    std::string dot;
  };
  for (const auto& [machine, freeButton, dot] :
       {Case{kTalisman, kTen, "notice"}, Case{kArtifact, kAd, "rvNotice"}}) {
    SCOPED_TRACE(machine);
    const std::string card = Format("contentsBoxs[{0}].", machine);
    EXPECT_EQ(TextOf(card + "blurb"), Tr(AtTheTopText(machine)));
    EXPECT_TRUE(IsVisible(Card(machine, freeButton, "unActiveBtn")));
    EXPECT_FALSE(IsVisible(card + dot));
  }
  EXPECT_NE(TextOf(Card(kTalisman, kTen, "price")), Tr(231016));
  EXPECT_FALSE(IsVisible("GatchaManager.notice"));
}

// A prize is marked when it outranks everything owned as it shows, earlier prizes of the same draw included.
TEST_F(GachaTest, EachPrizeThatRaisesTheBestSoFarIsMarked) {
  Start();
  Record().unlocked_Guardian = {2};
  std::vector<Prize> prizes;
  // Against an owned row 2, row 1 is no gain, the first 3 is, the second 3 only equals it, 2 is
  // lower, 5 is a gain and 4 falls short of it.
  for (int row : {1, 3, 3, 2, 5, 4}) prizes.push_back({.row = row});
  Collect(kGuardian, prizes);
  const auto best = [](bool is) { return testing::Field(&Prize::isBest, is); };
  EXPECT_THAT(prizes,
              ElementsAre(best(false), best(true), best(false), best(false), best(true), best(false)));
}

TEST_F(GachaTest, TheTutorialsDrawIsFixedAndMarksOnlyANewBest) {
  OpenWith([](Player& record) { record.unlocked_Foot = {0}; });
  Hub().gachaManager->onTutorialFoot = true;
  Hub().gachaManager->PlayGachaToFoot(kTenDraws, true);
  WaitForTheEnd();
  EXPECT_EQ(Record().count_Foot[0], 9);
  EXPECT_THAT(Record().unlocked_Foot, ElementsAre(0, 1));
  // Nine pieces are of row 0, which is owned already, so only the single piece of row 1 gets the
  // mark.
  EXPECT_EQ(FindAll("EquipItemBox.line").size(), 1U);
  EXPECT_FALSE(Hub().gachaManager->onTutorialFoot);
}

}  // namespace
}  // namespace gorvik
