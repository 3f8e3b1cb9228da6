/*
 * Plays the challenge for the next bin the way a player does, by taps, key presses and waits, then
 * checks the saved record, the live managers and the screen. A test picks a record before the
 * boot, either one strong enough to win or one that must lose. It starts the challenge from the
 * main screen's button or from a row of the bins page, then wins, runs out of time or gives up.
 * Many tests finish by checking that the main screen answers again, which has to come last because
 * it leaves the quit popup open.
 */
#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "core/trash_can_changer.h"
#include "core/trash_object_selling_manager.h"
#include "data/currency.h"
#include "dev/challenge_play.h"
#include "dev/late_game.h"
#include "dev/overlaps.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "events/challenge_mode_manager.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "play/menu_test.h"
#include "progression/buff_manager.h"
#include "progression/fever_manager.h"

namespace gorvik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The second bin is won in a few seconds, and pays 30 diamonds.
void Strong(Player& record) {
  // The owned bins stay at row 0 alone, so the challenge is for row 1, bin 2002.
  record.upgrade_Trash[0] = 40;
}

// The third bin is out of this player's reach.
void Outmatched(Player& record) {
  // With rows 0 and 1 owned, the bin to win is row 2, bin 2003.
  record.unlocked_Bin = {0, 1};
  record.level = 9;
}

// Fixture for the challenge tests. Bin ids follow the table rows, 2001 for row 0 up to 2004 for
// row 3, so a test may name a bin by either.
class ChallengeTest : public MenuTest {
 protected:
  static ChallengeModeManager& Challenge() { return *Hub().challengeMode; }
  // Builds the path of a widget held by the challenge manager, so a test names just the field:
  // "clearUI" becomes "ChallengeModeManager.clearUI".
  static std::string Own(const std::string& field) { return "ChallengeModeManager." + field; }
  static std::vector<AnalyticsEvent> Events() { return Platform::current().standIns->journal.TakeEvents(); }

  // A failed ASSERT leaves just this helper, not the test that called it, so later failures in the
  // same test can follow from this one.
  void Win() {
    StartChallenge(*this);
    PlayChallenge(*this);
    ASSERT_TRUE(IsVisible(Own("clearParticle")));
  }

  // The next bin, the first of the second theme, is easily won.
  void BootAtTheLastBinOfTheFirstTheme() {
    // Rows 0 to 2 are owned and bin 2003, the last of its theme, is in use, which makes row 3, bin
    // 2004, the next to win.
    BootToMainScreen([](Player& record) {
      record.unlocked_Bin = {0, 1, 2};
      record.nowUsedBin = 2003;
      record.level = 9;
    });
    // The table is changed after the boot, in memory, so that a load of 40 is enough to win.
    Data().bin.listbinRow[3].open_weight = 40;
  }

  // Equips the bin just won and waits for the change to end, since checks made during the change
  // could still meet the former bin.
  void UseNewBin() {
    TapWhenReady(Own("equipBtn"));
    WaitUntil([] { return !Hub().trashCanChanger->onNow; });
  }

  // The game is back as it was: its controls answer, the trash falls and the back key asks about quitting.
  void ExpectMainScreen() {
    // Call this as the last step of a test: the press of the back key at its end opens the quit
    // popup and nothing here closes it.
    EXPECT_FALSE(IsVisible(Own("gameUI")));
    EXPECT_TRUE(IsReachable("sellingBtn"));
    EXPECT_TRUE(IsReachable("onInfoBtn"));
    EXPECT_TRUE(Hub().objectDrop->useDrop);
    // One child means that the challenge's bin and the player's own are not both left in the scene
    // after a change.
    EXPECT_EQ(Hub().trashCanParents->childCount(), 1);
    PressKey(Key::Back);
    EXPECT_TRUE(IsVisible("gameClosePopup"));
  }

  // Leaving the fail page offers the auto boost to whoever is without it.
  void DeclineOffer() {
    // A depth of 1 shows that the offer alone is waiting for the back key; otherwise the press
    // would close something else and the offer would stay.
    ASSERT_EQ(BackStackDepth(), 1);
    PressKey(Key::Back);
    Wait(0.3);
  }
};

// Quick taps on one spot, and quick landings in a fever, each leave an amount that can be read as it rises.
TEST_F(ChallengeTest, AmountsThatFloatUpInAQuickRunStayApart) {
  // Looks at 40 frames in a row because the amounts move, and two of them might cover each other
  // for a few frames only. It matches reports that name the amount and then another text, and a
  // failure prints the frame.
  const auto expectApart = [this](const std::string& what) {
    for (int frame = 0; frame < 40; ++frame) {
      EXPECT_THAT(FindOverlaps(engine()), Not(Contains(HasSubstr(what + "\" and text")))) << frame;
      Wait(kFrameTime);
    }
  };
  BootToMainScreen(Outmatched);
  FeverManager& fever = *Hub().feverManager;
  fever.feverCharge = FeverManager::kFull;
  Tap("FeverManager.animBtn");
  // Six landings 0.08 seconds apart put several amounts in the air together.
  for (int landing = 0; landing < 6; ++landing) {
    fever.CallEffect(Hub().nowUsedTrashCan->node());
    Wait(0.08);
  }
  expectApart(Currency::ToCurrencyString(std::ceil(fever.price)));
  // The fever has to end first, because a challenge is refused while one is running.
  fever.OffFeverMode();

  StartChallenge(*this);
  Wait(2);
  for (int tap = 0; tap < 8; ++tap) {
    // The same point for each tap is the hardest case: the amounts all start from one place, 0.05
    // seconds apart.
    Tap(windowSize * Vec2{0.5f, 0.4f});
    Wait(0.05);
  }
  expectApart("-0.1s");
}

// The goal's card tucks under the clock's bar, with no sliver of the scenery between them.
TEST_F(ChallengeTest, TheGoalHangsFromTheClock) {
  BootToMainScreen();
  StartChallenge(*this);
  Wait(1);
  const Node& card = *Challenge().bannerText->node().parent();
  // The clock's bar is the plate beside it that runs across the screen.
  const Node* bar = nullptr;
  // The bar is recognised by its shape, a sibling with an image at least as wide as the canvas, so
  // the test needs no name for it.
  for (const Node* piece : card.parent()->Children()) {
    if (piece->Find<Image>() && piece->WorldRect().Size().x >= engine().canvasSize().x) bar = piece;
  }
  ASSERT_NE(bar, nullptr);
  // Y grows upwards, so the card's top edge has to reach the bar's bottom edge or go above it.
  EXPECT_GE(card.WorldRect().max.y, bar->WorldRect().min.y);
}

// Presses Back and the spent buttons at each stage of a win, then checks that the reward, the bin
// and the analytics events came exactly once.
TEST_F(ChallengeTest, AWinPaysOnceWhateverTheBackKeyDoesAndLeadsToTheNewBin) {
  BootToMainScreen(Strong);
  const double gems = Record().gem;
  Win();
  EXPECT_GE(Hub().nowUsedTrashCan->EffectiveWeight(), Data().bin.ReturnToId(2002)->open_weight);
  const auto mashBackKey = [this] {
    // Once the challenge is won, the back key must not bring up the page for giving up, however
    // often it is pressed.
    for (int press = 0; press < 4; ++press) {
      PressKey(Key::Back);
      EXPECT_FALSE(IsVisible(Own("giveupPage")));
    }
  };
  mashBackKey();
  TapOver(Own("giveupButton"));
  TapWhenReady(Own("rewardButton"));
  mashBackKey();
  // Both buttons are tapped again after the claim. A second payment would push the total beyond
  // the 30 diamonds expected below.
  Tap(Own("rewardButton"));
  Tap(Own("rewardVideoButton"));
  UseNewBin();

  EXPECT_EQ(Record().gem, gems + 30);
  EXPECT_THAT(Record().unlocked_Bin, ElementsAre(0, 1));
  EXPECT_EQ(Record().nowUsedBin, 2002);
  EXPECT_EQ(Hub().nowUsedTrashCan->id, 2002);
  EXPECT_THAT(Events(), testing::AllOf(Contains(AnalyticsEvent{"challenge_win", "id", "2002"}).Times(1),
                                       Contains(AnalyticsEvent{"dia_get", "id", "도전성공"}).Times(1),
                                       Contains(AnalyticsEvent{"bin", "id", "2002"}).Times(1)));
  // A win starts no rest, unlike a loss, after which the challenge button is blocked.
  EXPECT_FALSE(Menu().nowChallengeCooldown);
  ExpectMainScreen();
}

// Closes the first video as soon as its button answers, which must give nothing, and lets the
// second run for seven seconds before closing it.
TEST_F(ChallengeTest, AVideoPaysDoubleAndOneThatIsClosedEarlyFreesTheButtons) {
  BootToMainScreen(Strong);
  const double gems = Record().gem;
  Win();
  TapWhenReady(Own("rewardVideoButton"));
  TapWhenReady("HouseAdCard.closeBtn");
  Wait(2);
  // The bin is still locked after the early close, and the next tap on the same button shows that
  // it works again.
  EXPECT_THAT(Record().unlocked_Bin, ElementsAre(0));

  TapWhenReady(Own("rewardVideoButton"));
  Wait(7);
  TapWhenReady("HouseAdCard.closeBtn");
  UseNewBin();
  // Twice the 30 diamonds of a plain claim.
  EXPECT_EQ(Record().gem, gems + 60);
  EXPECT_THAT(Record().unlocked_Bin, ElementsAre(0, 1));
}

// The card stays while the diamonds fly and comes back from behind the video, its buttons spent.
TEST_F(ChallengeTest, AfterAClaimTheCardsButtonsAreSpent) {
  BootToMainScreen(Strong);
  const double gems = Record().gem;
  Win();
  TapWhenReady(Own("rewardVideoButton"));
  WatchVideo();
  ASSERT_TRUE(IsVisible(Own("clearUI")));
  // Taps both buttons every quarter of a second for as long as the card is up. The taps go to the
  // buttons' places on the screen, and any further claim would raise the total above 60.
  for (; IsVisible(Own("clearUI")); Wait(0.25)) {
    for (Button* button : {Challenge().rewardButton, Challenge().rewardVideoButton}) {
      EXPECT_FALSE(button->interactable());
      Tap(CanvasToPixels(button->node().position()));
    }
  }
  UseNewBin();
  EXPECT_EQ(Record().gem, gems + 60);
}

// Notes the bin, its load and the lying trash before the challenge, lets the time run out, and
// compares them once the fail page is left.
TEST_F(ChallengeTest, RunningOutOfTimeRestoresTheBinWithItsLoadAndStartsTheRest) {
  BootToMainScreen(Outmatched);
  Wait(5);
  // Dropping stops and the last pieces get two seconds to land, so that the load noted below no
  // longer changes.
  Hub().objectDrop->DropStop();
  Wait(2);
  const TrashCan* own = Hub().nowUsedTrashCan;
  const double load = own->totalWeight;
  const auto items = Hub().objectDrop->nowEnableTrashs;
  ASSERT_GT(load, 0);

  // The time fits a bonus counted in hundredths of a second: 30 + 1.5 = 31.5, which lies between
  // the checks at 31.3 and 31.7 seconds.
  Data().techBonus.challengeModeTime = 150;
  StartChallenge(*this);
  // The challenge is played with an empty bin of its own; the player's load is set aside and not
  // counted towards the goal.
  EXPECT_EQ(Hub().nowUsedTrashCan->totalWeight, 0);
  EXPECT_FALSE(IsVisible("sellingBtn"));
  Wait(31.3);
  EXPECT_FALSE(IsVisible(Own("failUI")));
  Wait(0.4);
  EXPECT_TRUE(IsVisible(Own("failPageLowLevel")));
  EXPECT_THAT(Events(), Contains(AnalyticsEvent{"challenge_lose", "id", "2003"}).Times(1));

  PressKey(Key::Back);
  // Compares pointers: the very same bin has to come back, not a new one with the same id.
  EXPECT_EQ(Hub().nowUsedTrashCan, own);
  // A superset, because new trash may already have begun to fall beside the old pieces.
  EXPECT_THAT(Hub().objectDrop->nowEnableTrashs, testing::IsSupersetOf(items));
  Step(6);
  EXPECT_DOUBLE_EQ(own->totalWeight, load);
  EXPECT_THAT(Record().unlocked_Bin, ElementsAre(0, 1));
  DeclineOffer();
  // The loss has started the rest, so this tap must show the blocked button instead of a second
  // challenge.
  TapOver("challengeBtn.myBtn");
  EXPECT_TRUE(IsVisible("unableChallengeBtn"));
  ExpectMainScreen();
}

// The challenge button and the row of the bin to win next answer alike.
TEST_F(ChallengeTest, ABinsRowRefusesAChallengeDuringAFeverAsTheButtonDoes) {
  // Row 2 is bin 2003, the next to win for this record, so its unlock button would start the same
  // challenge as the main button.
  BootToMainScreen(Outmatched);
  Hub().feverManager->feverCharge = 100;
  Tap("FeverManager.animBtn");
  ASSERT_TRUE(Hub().feverManager->onNow);
  Open(kBins);
  Tap(Row(kBins, 2, "unlockBtn"));
  EXPECT_TRUE(IsVisible("challengeFeverErrorPopup"));
  // Three seconds give a start that was merely delayed the time to show itself.
  Wait(3);
  // A refusal must leave nothing half begun. A back key left locked, for example, would trap the
  // player on the page.
  EXPECT_FALSE(Challenge().onMission || Hub().backBtnLock || IsVisible(Own("readyUI")));
  EXPECT_TRUE(IsReachable(Page(kBins, "closeButton")));

  Hub().feverManager->OffFeverMode();
  // The same tap works once the fever is over, which proves that the fever alone was the reason
  // for the refusal.
  Tap(Row(kBins, 2, "unlockBtn"));
  WaitUntil([] { return Challenge().onTimer; });
}

// Follows the give-up page both ways: cancelling resumes the clock where it stood, and confirming
// leads on to the bins page with a guide.
TEST_F(ChallengeTest, TheBackKeyPausesAndGivingUpLeadsToTheBinsUpgradeButton) {
  BootToMainScreen(Outmatched);
  StartChallenge(*this);
  Wait(1);
  PressKey(Key::Back);
  const float paused = Challenge().timer;
  const size_t items = Hub().objectDrop->nowEnableTrashs.size();
  Wait(3);
  // An exact comparison is right here, since a paused clock must not lose even one frame.
  EXPECT_EQ(Challenge().timer, paused);
  EXPECT_EQ(Hub().objectDrop->nowEnableTrashs.size(), items);
  Tap(Own("giveupCancleBtn"));
  Wait(1);
  // The second played after the pause is taken off, with a tenth allowed for the frames around the
  // tap.
  EXPECT_NEAR(Challenge().timer, paused - 1, 0.1);

  PressKey(Key::Back);
  TapWhenReady(Own("giveupSureBtn"));
  TapWhenReady(Own("trashCanPageBtn"));
  Wait(1);
  // The guide stays hidden until the press of Back below has cleared the way to the bins page.
  EXPECT_FALSE(IsVisible("guidePoint"));
  PressKey(Key::Back);
  Wait(0.3);
  EXPECT_TRUE(IsReachable(Page(kBins, "closeButton")));
  EXPECT_EQ(Hub().guidePoint->position(), Menu().ReturnRow(kBins, 0)->upgradeBtn->node().position());
  EXPECT_TRUE(Hub().guidePoint->activeSelf());
}

// Pauses during the countdown, before any play. The presses of Back open the give-up page, close
// it and open it again.
TEST_F(ChallengeTest, NothingStartsBehindThePauseOrAfterGivingUpBeforeTheStart) {
  BootToMainScreen(Outmatched);
  Tap("challengeBtn.myBtn");
  PressKey(Key::Back);
  PressKey(Key::Back);
  EXPECT_FALSE(Hub().objectDrop->useDrop);
  PressKey(Key::Back);
  Wait(4);
  // The timer still holds its full 30 seconds, so the countdown did not go on behind the page.
  EXPECT_EQ(Challenge().timer, 30);
  Tap(Own("giveupSureBtn"));
  TapWhenReady(Own("missionFailButton"));
  DeclineOffer();
  // Waits once more, so that a start left pending by the countdown would be noticed.
  Wait(1);
  EXPECT_FALSE(Challenge().onMission);
  ExpectMainScreen();
}

// With this late record an interstitial comes before the challenge, and the way out of the fail
// page leads to the gacha instead of the bins.
TEST_F(ChallengeTest, TheTimerWaitsForAnInterstitialAndAVeteranIsSentToTheGacha) {
  BootToMainScreen([](Player& record) {
    LateGame(record);
    record.level += 50;
  });
  Tap("challengeBtn.myBtn");
  // The ad is left open for seven seconds, and the clock must not have started behind it.
  Wait(7);
  EXPECT_FALSE(Challenge().onTimer);
  Tap("HouseAdCard.doneBtn");
  WaitUntilVisible(Own("readyUI"));
  WaitUntil([] { return Challenge().onTimer; });
  Tap(Own("giveupButton"));
  EXPECT_FALSE(IsVisible(Own("failPageLowLevel")));
  TapWhenReady(Own("missionGachaButton"));
  TapWhenReady("AutoSellVideoManager.exitBtn");
  EXPECT_TRUE(IsVisible("gachaPage"));
  PressKey(Key::Back);
  Wait(0.3);
  ExpectMainScreen();
}

// A vehicle that carries 1 and six trash rows at their highest level keep auto mode selling one
// load after another. A start that waited for a gap between sales would never come.
TEST_F(ChallengeTest, ItBeginsEvenIfAutoModeSellsWithoutAPause) {
  BootToMainScreen([](Player& record) {
    Outmatched(record);
    record.unlocked_Trash = {0, 1, 2, 3, 4, 5};
    std::fill_n(record.upgrade_Trash.begin(), 6, Data().trash.listtrashRow[0].t_max_level);
  });
  Data().vehicle.listvehicleRow[0].vehicle_weight = 1;
  // Works the player's figures out again, so that the changed vehicle weight takes effect.
  Data().SetPlayerStatus();
  Hub().buffManager->ActivateBuff(slot::kAuto, kNone);
  Wait(5);
  Tap("challengeBtn.myBtn");
  Wait(3);
  EXPECT_TRUE(Challenge().onTimer);
}

// Starts the challenge in the middle of a sale. The sale has to be paid by the time play begins,
// and auto mode must then sell nothing until the challenge is over.
TEST_F(ChallengeTest, ASaleUnderWayIsPaidAndAutoModeWaitsForTheEnd) {
  BootToMainScreen(Outmatched);
  Data().vehicle.listvehicleRow[0].vehicle_weight = 35;
  Data().SetPlayerStatus();
  Hub().buffManager->ActivateBuff(slot::kAuto, kNone);
  WaitUntil([] { return Hub().sellingManager->nowSelling; });
  const double before = Record().money;
  StartChallenge(*this);
  const double paid = Record().money;
  EXPECT_GT(paid, before);

  // Waits until the load exceeds what auto mode would normally sell, because unchanged money
  // proves nothing before that point.
  WaitUntil([] { return Hub().nowUsedTrashCan->EffectiveWeight() > Record().ReturnMaximumSellingWeight(); });
  Wait(2);
  EXPECT_EQ(Record().money, paid);
  Tap(Own("giveupButton"));
  TapWhenReady(Own("missionFailButton"));
  // Giving up returns the game to auto mode without any tap by the player.
  EXPECT_TRUE(Hub().onAutoMode && Hub().onAutoPressMode);
  ExpectMainScreen();
}

TEST_F(ChallengeTest, InKoreanTheNewspaperComesBetweenAWinAndANewThemeButOnlyOnce) {
  // Set before the boot, which reads the options.
  options.language = "ko_KR";
  BootAtTheLastBinOfTheFirstTheme();
  Win();
  TapWhenReady(Own("rewardButton"));
  // Taps the button directly, as the newspaper opens here before the bin is changed.
  TapWhenReady(Own("equipBtn"));
  WaitUntilVisible("NewsPage.headline");
  Wait(3);
  // The second theme stays locked for as long as the newspaper is open.
  EXPECT_THAT(Record().unlocked_Theme, ElementsAre(3001));
  // The limit of 20 taps ends the loop even if the newspaper never closes.
  for (int tap = 0; tap < 20 && IsReachable("NewsPage.touchPanel"); ++tap) {
    Tap("NewsPage.touchPanel");
    Wait(1.1);
  }
  const auto waitForBin = [this](int id) {
    WaitUntil([id] { return Hub().nowUsedTrashCan->id == id && !Hub().trashCanChanger->onNow; });
    Wait(1);
  };
  waitForBin(2004);
  EXPECT_THAT(Record().unlocked_Theme, ElementsAre(3001, 3002));

  // Goes back to the first theme and returns to the second. The newspaper has been read, so
  // neither change may open it again.
  for (const int bin : {2003, 2004}) {
    Hub().trashCanChanger->TrashCanChange(bin);
    waitForBin(bin);
  }
  ExpectMainScreen();
}

// Row numbers count within the theme shown: row 0 is bin 2004 after the right arrow and bin 2001
// after the left one.
TEST_F(ChallengeTest, WinningTheFirstBinOfAThemeFromItsRowOpensTheThemeAndAnOldBinLeadsBack) {
  BootAtTheLastBinOfTheFirstTheme();
  Open(kBins);
  Tap("canMenuRightBtn");
  Tap(Row(kBins, 0, "unlockBtn"));
  WaitUntil([] { return Challenge().onTimer; });
  EXPECT_FALSE(IsVisible(Page(kBins, "closeButton")));
  PlayChallenge(*this);
  TapWhenReady(Own("rewardButton"));
  UseNewBin();
  EXPECT_THAT(Record().unlocked_Theme, ElementsAre(3001, 3002));
  EXPECT_EQ(Record().nowUsedTheme, 3002);
  // New trash comes from the new theme, beginning with its first kind alone.
  EXPECT_THAT(Hub().objectDrop->dropTable, ElementsAre(Data().theme.ReturnToID(3002)->using_trash[0]));

  Open(kBins);
  Tap("canMenuLeftBtn");
  Tap(Row(kBins, 0, "setEquipBtn"));
  WaitUntil([] { return !Hub().trashCanChanger->onNow; });
  Wait(1);
  EXPECT_EQ(Record().nowUsedTheme, 3001);
  EXPECT_EQ(Hub().nowUsedTrashCan->id, 2001);
  // Using an older bin switches the theme in use but takes no unlocked theme away.
  EXPECT_THAT(Record().unlocked_Theme, ElementsAre(3001, 3002));
  ExpectMainScreen();
}

// In the tutorial the clock waits for StartPlay, and reaching zero does not end the challenge.
TEST_F(ChallengeTest, TheTutorialsChallengeGoesOnPastItsTime) {
  BootToMainScreen(Outmatched);
  Challenge().onTutorial = true;
  Tap("challengeBtn.myBtn");
  Wait(3);
  EXPECT_FALSE(Challenge().onTimer);
  EXPECT_FALSE(IsVisible(Own("giveupButton")));

  // Half a second is left and two are played, so the time is well past when the fail page is
  // checked.
  Challenge().timer = 0.5f;
  Challenge().StartPlay();
  Wait(2);
  EXPECT_TRUE(Challenge().tutorialChallenge && Challenge().onTimer);
  EXPECT_FALSE(IsVisible(Own("failUI")));
  // Row 2 is the bin being won. With a goal of 1, the load already in it is enough.
  Data().bin.listbinRow[2].open_weight = 1;
  WaitUntilVisible(Own("clearUI"));
  EXPECT_TRUE(Challenge().tutorialLock);
}

}  // namespace
}  // namespace gorvik
