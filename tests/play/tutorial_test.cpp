/*
 * Plays the tutorial with an automatic player and checks the screen on the way and the record at
 * the end. Tests begin from a new record or from a chosen mission, let the player move until a
 * condition holds, then look at texts, sounds, spotlights or the reward. Checks that must hold at
 * every step hang on the player's beforeMove and afterMove hooks. The last two tests cover the
 * guide to the best sale, which is locked during the tutorial and can be dismissed for good after
 * it.
 */
#include "play/tutorial_test.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/row_search.h"
#include "data/text.h"
#include "dev/overlaps.h"
#include "engine/audio.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "events/challenge_mode_manager.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "shop/gatcha_manager.h"
#include "tutorial/mask_highlight.h"
#include "tutorial/start_cut_scene.h"
#include "tutorial/tutorial_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/bottom_menu_page.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kNextMorningText = 820101;
constexpr int kWatchStoppedText = 830059;
constexpr const char* kBox = "dialogPopup.popup";

struct Setup {
  int seed;
  Vec2 size;
  const char* language;
};

class NewPlayerTest : public TutorialTest, public testing::WithParamInterface<Setup> {
 protected:
  // Runs before each move of the player, so every state in which the player acts is checked, and
  // the trace names the move that failed.
  void CheckWhatIsShown() {
    SCOPED_TRACE("move " + std::to_string(player.moves));
    const TutorialManager& tutorial = *Hub().tutorialManager;
    const Rect window = tutorial.LitWindow();
    // When the first finger is hidden this falls back on the other one, which may be inactive
    // itself; hence the test of activeSelf further down.
    const Node& finger = IsVisible("clickEffect") ? *tutorial.clickEffect : *tutorial.questClickEffect;
    for (const auto& [id, highlight] : tutorial.highlights) {
      if (highlight->myBtn->activeInHierarchy()) EXPECT_TRUE(window.Contains(finger.position())) << id;
    }
    // Nothing is left to the player's wit.
    EXPECT_TRUE(finger.activeSelf() || IsVisible("touchBtn") || IsVisible("swipeEffect_Collect") ||
                IsVisible("startCutScene") || IsVisible("MissionManager.notice"));
    for (const Widget& widget : Screen()) {
      // A box that is playing its closing clip may still cross the lit window, so it is let off.
      if (widget.AnswersTo(kBox) && !tutorial.dialogEffect->IsPlaying("close")) {
        EXPECT_TRUE(widget.area.Intersection(window).IsEmpty());
        EXPECT_TRUE(widget.area.min.y >= 0 && widget.area.max.y <= engine().canvasSize().y);
      }
      if (widget.AnswersTo("dialogPopup.script")) EXPECT_FALSE(widget.IsClipped()) << widget.ShownText();
    }
    // A line beside the portrait may run nearly to the box's right edge, and the sign has a row of its own.
    const std::vector<Widget> screen = Screen();
    // Gives an empty rectangle for a control that is not on the screen, so a missing line skips
    // the checks below and a missing sign overlaps nothing.
    const auto named = [&](const char* name) {
      const auto found =
          std::ranges::find_if(screen, [&](const Widget& widget) { return widget.AnswersTo(name); });
      return found == screen.end() ? Rect{} : found->area;
    };
    const Rect line = named("dialogPopup.script");
    if (!line.IsEmpty() && !tutorial.dialogEffect->IsPlaying("show")) {
      constexpr float kMostRoomLeft = 32;
      // Guards against a line that wraps too early: with the box ending at 500, the line must
      // reach at least 468.
      EXPECT_LE(named(kBox).max.x - line.max.x, kMostRoomLeft);
      EXPECT_TRUE(line.Intersection(named("dialogPopup.nextSign")).IsEmpty());
    }
  }
};

TEST_P(NewPlayerTest, GetsFromTheSplashToTheFirstFreeMissionByWhatIsOnTheScreen) {
  // Seed, language and window size have to be set before Begin, which starts the game.
  options.seed = GetParam().seed;
  options.language = GetParam().language;
  windowSize = GetParam().size;
  player.beforeMove = [this] { CheckWhatIsShown(); };
  Begin();
  player.Finish();

  const Player& record = Record();
  EXPECT_EQ(record.nowUsedBin, 2002);
  EXPECT_EQ(record.nowUsedFootId, 5002);
  EXPECT_THAT(record.upgrade_Skill, ElementsAre(0, 1, 1, 0, 0));
  EXPECT_TRUE(Hub().onAutoMode);
  EXPECT_GT(record.junk, 0);
  EXPECT_THAT(Data().MissingTexts(), IsEmpty());
  EXPECT_THAT(engine().pictures().missing(), IsEmpty());
  ExpectFinished();
}

INSTANTIATE_TEST_SUITE_P(Screens, NewPlayerTest,
                         testing::Values(Setup{1, {540, 960}, "en"}, Setup{2, {540, 960}, "ko"},
                                         Setup{3, {540, 1200}, "en"}, Setup{4, {768, 1024}, "en"}));

TEST_F(TutorialTest, TheOpeningIsShownUntilItHasBeenSeenToItsEnd) {
  Begin();
  const int pages = Count(Hub().startCutScene->Get<StartCutScene>().pages);
  // Each pass quits after one page more than the last, and every time the opening must start again
  // from its first page.
  for (int turned = 0; turned < pages; ++turned) {
    MakeMoves(turned);
    Reopen();
    EXPECT_TRUE(IsVisible("StartCutScene.pages[0]")) << "after " << turned << " pages";
  }
  MakeMoves(pages);
  // Once the last page has been turned the opening must count as seen, even if the game is killed
  // straight after.
  Kill();
  Begin();
  EXPECT_FALSE(IsVisible("startCutScene"));
  EXPECT_TRUE(ShowsText(Tr(kNextMorningText)));
}

TEST_F(TutorialTest, TheTrickleBehindTheTitleSetsNoRecord) {
  // Start is used instead of Begin because Begin would enter the game at once and leave no time
  // for trash to fall behind the title.
  Start();
  WaitUntilVisible("DatabaseManager.mainPage");
  Wait(8);
  player.EnterGame();
  EXPECT_EQ(Record().maximizeWeight, 0);
  EXPECT_EQ(Record().maximumSellPrice, 0);
}

TEST_F(TutorialTest, AHeldLineOutlastsAHastyTapAndTheFirstLinesAreReported) {
  Begin(TutorialPlayer::AtMission(1));
  // This tap comes too soon after the line appears, so the line must still be there, and the tap
  // must add no mark to the list below.
  Tap(windowSize / 2);
  EXPECT_TRUE(ShowsText(Tr(kNextMorningText)));
  MakeMoves(8);

  std::vector<std::string> marks;
  for (const AnalyticsEvent& event : Platform::current().standIns->journal.TakeEvents()) {
    if (event.name == "tuto_id") marks.push_back(event.value);
  }
  // ElementsAre fixes order and number as well, so a line reported twice or out of turn fails too.
  EXPECT_THAT(marks, ElementsAre("대사1-1", "대사1-2", "쓰레기낙하대기", "대사1-3", "대사1-4", "대사1-5",
                                 "대사1-6", "대사1-7"));
}

TEST_F(TutorialTest, AFirstMissionThatWasDoneBeforeARestartOnlyWaitsToBeClaimed) {
  Begin([](Player& record) {
    // The edit for the mission is applied first, so that the count set after it stands.
    TutorialPlayer::AtMission(1)(record);
    record.tutorialCnt = 1;
  });
  WaitUntilVisible("questClickEffect");
  EXPECT_FALSE(IsVisible(kBox));
  Tap("MissionManager.myBtn");
  EXPECT_EQ(Record().nowMission, 2);
}

TEST_F(TutorialTest, FreeLevelsStopAtTheMaximum) {
  Begin([](Player& record) {
    TutorialPlayer::AtMission(3)(record);
    // The bin starts one level up and the skill at its top, so free levels handed out on the way
    // must be cut off at the maximum instead of being added blindly.
    record.upgrade_Bin[0] = 1;
  });
  const int bestSkill = Data().skill.listskillRow[1].max_level;
  Record().upgrade_Skill[1] = bestSkill;
  player.PlayUntilMission(8);
  EXPECT_EQ(Record().upgrade_Bin[0], Data().bin.listbinRow[0].u_max_level);
  EXPECT_EQ(Record().upgrade_Skill[1], bestSkill);
}

TEST_F(TutorialTest, TheChallengeWaitsForASlowPlayer) {
  Begin(TutorialPlayer::AtMission(9));
  player.hurries = false;
  player.PlayUntil([] { return Hub().challengeMode->onTimer; });
  // The wait outlasts the second left on the timer, yet the challenge must not run out: the line
  // about the stopped watch shows and the mission can still be completed.
  Hub().challengeMode->timer = 1;
  Wait(1.5);
  EXPECT_EQ(Find("dialogPopup.script").Label()->text(), Tr(kWatchStoppedText));
  player.PlayUntilMission(10);
  EXPECT_THAT(Record().unlocked_Bin, ElementsAre(0, 1));
}

TEST_F(TutorialTest, AChallengeWonBehindTheUntappedLineGoesOnToItsReward) {
  Begin(TutorialPlayer::AtMission(9));
  player.hurries = false;
  player.PlayUntil([] { return Hub().challengeMode->onTimer; });
  Hub().challengeMode->timer = 0.1f;
  // Nobody taps during this wait, so the line and its touch area must go away by themselves once
  // the challenge is won.
  WaitUntilVisible("clickEffect", 300);
  EXPECT_FALSE(IsVisible(kBox) || IsVisible("touchBtn"));
}

// The taps that set the challenge going or end a lesson on the last word play no click, and the won
// challenge leaves its mission to be claimed from the mission panel, with no finger on it.
TEST_F(TutorialTest, SomeLinesAreTappedAwayQuietly) {
  Begin(TutorialPlayer::AtMission(9));
  const Audio& audio = engine().audio();
  const AudioClip click(clip::kFiles[clip::kClick]);
  const std::vector<int> quiet = {830058, 830063, 830080, 830081, 830082};
  std::vector<int> tapped;
  std::optional<int> clicks;
  player.beforeMove = [&] {
    const std::string shown =
        IsVisible("dialogPopup.script") ? Find("dialogPopup.script").Label()->text() : "";
    // Cleared before every move, so afterMove compares the click count only for a move that taps
    // one of the quiet lines away.
    clicks.reset();
    for (const int line : quiet) {
      // A line can be on the screen before it may be tapped; without the second condition it could
      // be noted more than once.
      if (shown != Tr(line) || !IsReachable("touchBtn")) continue;
      tapped.push_back(line);
      clicks = audio.TimesAsked(click);
    }
  };
  player.afterMove = [&] {
    if (clicks) EXPECT_EQ(audio.TimesAsked(click), *clicks) << tapped.back();
  };
  // The first call waits for the challenge's tutorial to begin. Without it the second condition
  // could hold at once and end the play too early.
  player.PlayUntil([] { return Hub().challengeMode->onTutorial; });
  player.PlayUntil([] { return !Hub().challengeMode->onTutorial; });
  Wait(0.5);
  EXPECT_FALSE(IsVisible("questClickEffect"));
  player.PlayUntilMission(13);
  // Equality also proves that every quiet line was met, once and in this order.
  EXPECT_EQ(tapped, quiet);
}

// The popup of the new bin opens as the challenge's diamonds leave: they fly behind it, and the spotlight
// of the claim is gone from its first frame.
TEST_F(TutorialTest, TheNewBinOpensClearOfTheDiamondsAndTheSpotlightOfTheClaim) {
  Begin(TutorialPlayer::AtMission(9));
  player.PlayUntil([] { return Hub().challengeMode->popup->activeInHierarchy(); });
  const double gems = Record().gem;
  for (int frame = 0; frame < 50; ++frame) {
    // FindOverlaps reports other overlaps as well; only those of flying icons matter here.
    for (const std::string& overlap : FindOverlaps(engine())) {
      if (overlap.starts_with("overlap: flying icon")) ADD_FAILURE() << frame << ": " << overlap;
    }
    for (const auto& [id, spotlight] : Hub().tutorialManager->highlights) {
      EXPECT_FALSE(spotlight->node().activeInHierarchy()) << frame << ": spotlight " << id;
    }
    Wait(kFrameTime);
  }
  // The gems must have grown within the 50 frames, which shows that the reward was paid while the
  // overlaps were being watched.
  EXPECT_GT(Record().gem, gems);
}

struct Opening {
  const char* name;
  int mission;
  // A plain function pointer, so the lambdas in the table below cannot capture anything.
  bool (*opened)();
};

class TutorialOpeningTest : public TutorialTest, public testing::WithParamInterface<Opening> {};

// A page, a popup or the challenge that a spotlit tap opens at once shows with no spotlight fading over it.
TEST_P(TutorialOpeningTest, WhatASpotlitTapOpensShowsWithNoSpotlightLeftOverIt) {
  Begin(TutorialPlayer::AtMission(GetParam().mission));
  player.PlayUntil(GetParam().opened);
  // Nothing waits between the opening and this check, so a spotlight that is still fading out is
  // caught.
  for (const auto& [id, spotlight] : Hub().tutorialManager->highlights) {
    EXPECT_FALSE(spotlight->node().activeInHierarchy()) << "spotlight " << id;
  }
}

// The number is the mission from which play starts. Mission 9 serves twice, since its challenge
// opens first and its new bin later. The names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Openings, TutorialOpeningTest,
    testing::Values(Opening{"binPage", 3, [] { return Hub().bottomMenuManager->onBottomPage; }},
                    Opening{"trashPage", 5, [] { return Hub().bottomMenuManager->onBottomPage; }},
                    Opening{"gacha", 6, [] { return Hub().gachaManager->gachaPage->activeInHierarchy(); }},
                    Opening{"challenge", 9, [] { return Hub().challengeMode->gameUI->activeInHierarchy(); }},
                    Opening{"newBin", 9, [] { return Hub().challengeMode->popup->activeInHierarchy(); }},
                    Opening{"techHub", 12,
                            [] { return Hub().bottomMenuManager->techPage->node().activeInHierarchy(); }}),
    [](const testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, TheFirstChainCanBeDrawnWhenTheTongsHaveRunOut) {
  Begin(TutorialPlayer::AtMission(12));
  Record().tongs = 0;
  const double began = engine().time();
  // Measured on the engine's clock: the mission has to be completed without tongs in under a
  // minute.
  player.PlayUntilMission(13);
  EXPECT_LT(engine().time() - began, 60) << "the player had to wait for new tongs";
}

TEST_F(TutorialTest, TheBestSaleGuideIsLockedDuringTheTutorial) {
  Begin(TutorialPlayer::AtMission(8));
  player.PlayUntil([this] { return IsVisible("questClickEffect"); });
  EXPECT_TRUE(IsVisible("BurgerMenu.locked") && IsVisible("GameManager.infoLock"));
  // Either question button may be the one on offer, so the test taps whichever can be reached.
  Tap(IsReachable("normalQuestionBtn") ? "normalQuestionBtn" : "newRecordQuestionBtn");
  EXPECT_TRUE(IsVisible("lockedPopup"));
  EXPECT_FALSE(IsVisible("TutorialRecord.popup"));
  WaitUntilHidden("lockedPopup");
}

TEST_F(TutorialTest, TheBestSaleGuideCanBeClosedOrStoppedForGood) {
  const auto offersGuide = [this] {
    return IsVisible("normalQuestionBtn") || IsVisible("newRecordQuestionBtn");
  };
  BootToMainScreen([](Player& record) { record.maximumSellPrice = 1e6; });
  Tap("normalQuestionBtn");
  PressKey(Key::Back);
  EXPECT_FALSE(IsVisible("TutorialRecord.popup"));
  EXPECT_EQ(BackStackDepth(), 0);

  Tap("normalQuestionBtn");
  TapWhenReady("stopViewBtn");
  EXPECT_TRUE(IsVisible("guidePointer"));
  Tap(windowSize / 2);
  EXPECT_FALSE(IsVisible("guidePointer") || offersGuide());
  EXPECT_TRUE(IsReachable("sellingBtn"));
  // The guide must stay away after a restart too, so the choice has to be kept in the saved
  // record.
  Restart();
  EnterMainScreen();
  EXPECT_FALSE(offersGuide());

  // Stopping the offer does not remove the guide: it still opens from this menu page, there
  // without the button to stop it.
  Tap("bottomMenuButtons[4].myBtn");
  TapWhenReady("TutorialRecord.guideBtn");
  EXPECT_TRUE(IsVisible("TutorialRecord.popup"));
  EXPECT_FALSE(IsVisible("stopViewBtn"));
}

}  // namespace
}  // namespace gorvik
