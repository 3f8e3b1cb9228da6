/*
 * Works the bottom tabs and the pages they open, and checks that the main screen, camera and back
 * stack return to rest afterwards. Some tests read positions and opacity frame by frame while a
 * page slides away; others cover scrolling, theme arrows, locks, the challenge button, the shared
 * quantity and the notice dots. Many of them write to the player's record directly and then look
 * at what the open or reopened page makes of it. The camera height serves as a simple sign of an
 * open page: below zero with one open, zero without.
 */
#include "data/tables/row_search.h"
#include "dev/late_game.h"
#include "dev/side_menu.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "play/menu_test.h"
#include "progression/theme_manager.h"
#include "services/database_manager.h"
#include "ui/bottom_line_size_fitter.h"
#include "ui/bottom_menu_button.h"
#include "ui/bottom_menu_page.h"
#include "ui/burger_menu.h"

namespace gorvik {
namespace {

float CameraHeight() {
  return Camera::main().rig().localPosition().y;
}

TEST_F(MenuTest, EveryWayOfClosingAPageRestoresTheMainScreen) {
  BootToMainScreen();
  // The resting place, read before any page has opened; every way of closing must bring the skill
  // bar back to it.
  const Vec2 skillBar = Menu().bottomSkillUI->position();
  const std::vector<std::function<void()>> ways{[this] { Tap(Page(kTrash, "closeButton")); },
                                                [this] { Tap(Tab(kTrash, "enableSign")); },
                                                [this] { PressKey(Key::Back); }};
  for (const auto& close : ways) {
    Open(kSkills);
    // Opened over the skills page, which has to give way; one close must then lead to the main
    // screen and not back to the skills.
    Open(kTrash);
    EXPECT_FALSE(IsVisible(Page(kSkills, "closeButton")));
    EXPECT_FALSE(IsVisible("challengeBtn.myBtn"));
    EXPECT_LT(CameraHeight(), 0);
    close();
    Wait(0.4);
    EXPECT_FALSE(IsVisible(Page(kTrash, "closeButton")));
    EXPECT_TRUE(IsReachable("challengeBtn.myBtn"));
    EXPECT_NEAR(Menu().bottomSkillUI->position().y, skillBar.y, 0.01);
    EXPECT_EQ(CameraHeight(), 0);
    EXPECT_EQ(BackStackDepth(), 0);
  }
}

// Frame by frame, the mirror of the opening: the skill bar rides down on the page, with no floor showing
// between them, and the main screen's buttons come back only once the skill bar has landed.
// So that no seam shows between two tabs.
TEST_F(MenuTest, EveryTabReachesOverItsNeighboursEdgeAtEverySize) {
  BootToMainScreen();
  const BottomLineSizeFitter& fitter = *Hub().bottomMenuManager->lineSizeFitter;
  ASSERT_EQ(fitter.buttons.size(), 6U);
  // Two sizes of the same portrait shape and one landscape, so that both scale and proportions
  // change.
  for (const Vec2 window : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{1920, 1080}}) {
    engine().SetWindowSize(window);
    Step();
    const float share = fitter.node().size().x / 6;
    for (const BottomMenuButton* tab : fitter.buttons) {
      // Each tab is 2 units wider than its sixth of the bar: a bar 1080 units wide gives shares of
      // 180 and tabs of 182.
      EXPECT_FLOAT_EQ(tab->myBtn->node().size().x, share + 2) << window.x;
    }
  }
}

TEST_F(MenuTest, AClosingPageCarriesTheSkillBarDownAndTheButtonsWaitForItsLanding) {
  BootToMainScreen();
  const float rest = Menu().bottomSkillUI->WorldRect().min.y;
  const Node& page = Menu().bottomMenuPages[kTrash]->node();
  const std::vector<std::pair<std::string, std::function<void()>>> ways{
      {"close button", [this] { Tap(Page(kTrash, "closeButton")); }},
      {"tab", [this] { Tap(Tab(kTrash, "enableSign")); }},
      {"back key", [this] { PressKey(Key::Back); }}};
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    Open(kTrash);
    Wait(0.5);
    // The distance between the skill bar's lower edge and the page's top edge while the page is
    // fully open. It is the yardstick for the slide: the page may not drop away from the bar by
    // more than this plus one unit.
    const float gap = Menu().bottomSkillUI->WorldRect().min.y - page.WorldRect().max.y;
    close();
    for (int frame = 0; frame < 30; ++frame) {
      Wait(kFrameTime);
      const float skillBar = Menu().bottomSkillUI->WorldRect().min.y;
      const bool landed = skillBar <= rest + 0.01f;
      // Checked in both directions: buttons that show before the landing fail, and so do buttons
      // still missing after it.
      EXPECT_EQ(IsVisible("challengeBtn.myBtn"), landed) << frame;
      // After the landing the page may be switched off, so its position no longer matters.
      if (landed) continue;
      ASSERT_TRUE(page.activeInHierarchy()) << frame;
      EXPECT_GE(page.WorldRect().max.y, skillBar - gap - 1) << frame;
    }
  }
}

// Once the skill bar has landed, the side buttons, the mascot and the best-sale bar come back in a fade
// rather than all at once between two frames.
TEST_F(MenuTest, WhatAPageHidComesBackInAFade) {
  // The strongest opacity drawn anywhere below the node, found by walking up from each graphic in
  // the frame. It is 0 when nothing under the node is drawn, so a hidden button counts as fully
  // transparent.
  const auto shownAlpha = [this](const Node* node) {
    float alpha = 0;
    for (const DrawnGraphic& drawn : engine().Frame()) {
      for (const Node* up = &drawn.graphic->node(); up; up = up->parent()) {
        if (up == node) alpha = std::max(alpha, drawn.alpha * drawn.graphic->color.a);
      }
    }
    return alpha;
  };
  BootToMainScreen();
  // A full bin makes a new best sale, which its bar shows.
  Wait(10);
  for (const char* name : {"challengeBtn.myBtn", "guardianParent", "newRecordQuestionBtn"}) {
    SCOPED_TRACE(name);
    const Node* node = Find(name).node;
    Open(kTrash);
    Wait(0.5);
    Tap(Tab(kTrash, "enableSign"));
    float before = shownAlpha(node);
    for (int frame = 0; frame < 40; ++frame) {
      Wait(kFrameTime);
      const float now = shownAlpha(node);
      // Bounds the rise between two frames only; a button that appears in one jump from 0 to 1
      // fails.
      EXPECT_LT(now - before, 0.5f) << frame;
      before = now;
    }
    EXPECT_GT(before, 0.95f);
  }
}

TEST_F(MenuTest, TabsAreDebouncedAndAClosingSlideDoesNotHideTheNextPage) {
  BootToMainScreen();
  Tap(Tab(kTrash, "myBtn"));
  // Follows the first tap too closely and must be ignored, which is why the trash page's close
  // button can still be tapped below.
  Tap(Tab(kBins, "myBtn"));
  Wait(0.4);
  Tap(Page(kTrash, "closeButton"));
  // Opened while the trash page is still sliding out; the end of that slide must not hide the bins
  // as well.
  Open(kBins);
  EXPECT_TRUE(IsReachable(Page(kBins, "closeButton")));
  EXPECT_LT(CameraHeight(), 0);
}

TEST_F(MenuTest, APageComesBackWithItsSubPageAndScrollPositionAndScrollingMakesNoNodes) {
  BootToMainScreen();
  Open(kFeet);
  const Node& boxes = *Menu().ReturnRow(kFeet, 0)->node().parent();
  // Counted before scrolling: the list has to reach row 12 by reusing the row nodes it has.
  const int boxCount = boxes.childCount();
  ScrollUntil(Page(kFeet, "infiniteScroll.scroll"), [this] {
    return Menu().ReturnRow(kFeet, 12) != nullptr && IsVisible(Row(kFeet, 12, "_name"));
  });
  EXPECT_EQ(boxes.childCount(), boxCount);
  Tap(Page(kFeet, "closeButton"));
  Wait(0.4);
  // Feet and guardians share a page. Even when opened as the guardians' page, it returns to the
  // foot list at row 12, and only the guardian button switches over.
  Open(kGuardians);
  EXPECT_EQ(TextOf(Row(kFeet, 12, "_name")), Tr(Data().foot.listfootRow[12].foot_description));
  EXPECT_FALSE(IsVisible(Row(kGuardians, 0, "_name")));
  Tap("guardianBtn[0]");
  EXPECT_TRUE(IsVisible(Row(kGuardians, 0, "_name")));
}

TEST_F(MenuTest, TheArrowsLookOneThemeAheadOnceItsLastBinIsWon) {
  BootToMainScreen([](Player& player) { player.money = 1e30; });
  Open(kTrash);
  TapOver("trashMenuRightBtn");
  TapOver("trashMenuLeftBtn");
  EXPECT_THAT(TextOf("trashHeadText"), testing::StartsWith("1. "));

  // Indexes 0 to 2 are all the bins of the first theme, so its last one now counts as won.
  Record().unlocked_Bin = {0, 1, 2};
  Open(kBins);
  Open(kTrash);
  Tap("trashMenuRightBtn");
  // A second step must not lead past the second theme, whose own last bin is still to be won.
  TapOver("trashMenuRightBtn");
  EXPECT_THAT(TextOf("trashHeadText"), testing::StartsWith("2. "));
  EXPECT_EQ(Menu().ReturnRow(kTrash, 0)->id, Data().theme.listthemeRow[1].using_trash[0]);
  EXPECT_TRUE(IsVisible(Row(kTrash, 0, "questOpenPanel")));
  EXPECT_EQ(TextOf(Row(kTrash, 0, "questOpenText")), Tr(1040038));
  Tap(Page(kTrash, "returnButton"));
  EXPECT_THAT(TextOf("trashHeadText"), testing::StartsWith("1. "));
  // A trash still locked in the theme being played gives another reason than one that waits for
  // the next theme.
  EXPECT_EQ(TextOf(Row(kTrash, 2, "questOpenText")), Tr(1040031));
}

// Each says on its lock which world opens it, and loses the lock as that world opens.
TEST_F(MenuTest, WhatOpensWithALaterWorldWearsALockThatNamesIt) {
  BootToMainScreen();
  EXPECT_EQ(TextOf("joinLock.condition"), "World 3");
  Tap("techBottomBtn.myBtn");
  EXPECT_EQ(TextOf("realEstateLock.condition"), "World 3");
  EXPECT_EQ(TextOf("collectionLock.condition"), "World 2");
  // Tapping a locked button must leave its popup closed.
  Tap("collectionBtn");
  EXPECT_FALSE(IsVisible("EncyclopediaManager.popup"));
  Tap("techPage.closeButton");

  // Theme 3002 is world 2: it frees the collection, while the real estate keeps its lock for world
  // 3.
  ThemeManager::Unlock(3002);
  Wait(0.5);
  Tap("techBottomBtn.myBtn");
  EXPECT_TRUE(IsVisible("realEstateLock.root"));
  EXPECT_FALSE(IsVisible("collectionLock.root"));
  Tap("collectionBtn");
  EXPECT_TRUE(IsVisible("EncyclopediaManager.popup"));
  ThemeManager::Unlock(3003);
  EXPECT_FALSE(IsVisible("joinLock.root"));
}

TEST_F(MenuTest, LeafingFromTheEndOfALongListToAShortOneShowsItsRows) {
  BootToMainScreen(LateGame);
  Open(kBins);
  // Row 9 exists only once the long list has been scrolled far down. If that offset were kept for
  // the short first list, its rows would lie out of view.
  ScrollUntil(Page(kBins, "infiniteScroll.scroll"), [] { return Menu().ReturnRow(kBins, 9) != nullptr; });
  while (Menu().railPage > 3001) Tap("canMenuLeftBtn");
  EXPECT_TRUE(IsReachable(Row(kBins, 0, "setEquipBtn")));
  EXPECT_EQ(FindAll("_name").size(), Data().theme.listthemeRow[0].using_bin.size());
}

TEST_F(MenuTest, UsingABinOfAnotherThemeTakesThePlayerAndTheListsThereAndBack) {
  BootToMainScreen(LateGame);
  const int theme = Record().nowUsedTheme;
  // The lists follow the player into the earlier theme, so the right arrow on the second round
  // leads back to where the test began.
  for (const auto& [arrow, wanted] : {std::pair{"canMenuLeftBtn", theme - 1}, {"canMenuRightBtn", theme}}) {
    Open(kBins);
    Tap(arrow);
    Tap(Row(kBins, 0, "setEquipBtn"));
    Wait(12);
    EXPECT_EQ(Record().nowUsedBin, Data().theme.ReturnToID(wanted)->using_bin[0]);
    EXPECT_EQ(Record().nowUsedTheme, wanted);
    EXPECT_EQ(Menu().nowSelectTheme, wanted);
    EXPECT_EQ(CameraHeight(), 0);
    EXPECT_EQ(BackStackDepth(), 0);
  }
}

TEST_F(MenuTest, TheChallengeButtonSaysWhyItRefuses) {
  BootToMainScreen(LateGame);
  Tap("challengeBtn.myBtn");
  // Bins are won in order, so the number already owned is also the index of the next one, whose
  // required level the refusal names.
  const int nextLevel = Data().bin.listbinRow[Count(Record().unlocked_Bin)].required_level;
  EXPECT_EQ(TextOf("challengePopupText"), Tr(320001, nextLevel));
  WaitUntilHidden("challengePopupText", 3);

  // With every bin owned there is no next one, and the button has to give a different answer.
  for (int index = 0; index < Count(Data().bin.listbinRow); ++index) AddOnce(Record().unlocked_Bin, index);
  Tap("challengeBtn.myBtn");
  EXPECT_TRUE(ShowsText(Tr(290011)));
}

TEST_F(MenuTest, TheRestAfterAChallengeCountsDownOnTheButtonAndOnThatBinsRow) {
  BootToMainScreen();
  Menu().lastChallengeID = 2002;
  Menu().BinChallengeCoolTimer();
  // 50 is left after 10 s, so the rest lasts 60 s. Row 1 is bin 2002, the one just challenged, and
  // has to show the same number as the button.
  Wait(10);
  EXPECT_EQ(TextOf("ChallengeModeManager.unableChallengeText"), "50");
  EXPECT_FALSE(IsVisible("challengeBtn.notice"));
  Open(kBins);
  EXPECT_EQ(TextOf(Row(kBins, 1, "buyPrice_Locked")), "50" + Tr(kSecondsText));
  EXPECT_FALSE(IsReachable(Row(kBins, 1, "unlockBtn")));
  // 10 s and 50 s complete the minute, and the row offers the challenge again.
  Wait(50);
  EXPECT_EQ(TextOf(Row(kBins, 1, "buyPrice_Locked")), Tr(kChallengeText));
  EXPECT_TRUE(IsReachable(Row(kBins, 1, "unlockBtn")));
}

TEST_F(MenuTest, TheBackKeyClosesTheSideMenuThenThePageUnderItAndTheTechHub) {
  BootToMainScreen();
  Open(kTrash);
  Tap("BurgerMenu.myBtn");
  // The side menu lies over the page, so the first press closes the menu alone and the second the
  // page.
  PressKey(Key::Back);
  EXPECT_FALSE(IsVisible("BurgerMenu.folder"));
  PressKey(Key::Back);
  Wait(0.2);
  EXPECT_FALSE(IsVisible(Page(kTrash, "closeButton")));

  Tap("techBottomBtn.myBtn");
  Wait(0.4);
  EXPECT_TRUE(IsReachable("researchBtn"));
  PressKey(Key::Back);
  EXPECT_TRUE(IsReachable("BurgerMenu.myBtn"));
  EXPECT_EQ(BackStackDepth(), 0);
}

TEST_F(MenuTest, TheQuantityIsSharedButAPageSeenForTheFirstTimeStartsAtOneLevel) {
  BootToMainScreen();
  // Picks the third entry of the quantity menu, which multiplies by ten.
  const auto chooseTen = [this](int page) {
    Tap(Page(page, "largeMenu.mainButton"));
    TapWhenReady(Page(page, "largeMenu.btns[2].myBtn"));
  };
  Open(kBins);
  const std::string priceOfOne = TextOf(Row(kBins, 0, "buyPrice_Activity"));
  chooseTen(kBins);
  // The first visit to this page sets the shared quantity back to one, which is why the bins
  // return to the price of one as well. On the second visit the page is known, and the ten chosen
  // there carries over.
  Open(kTrash);
  EXPECT_EQ(TextOf(Page(kTrash, "largeMenu.nowCountText")), "x1");
  Open(kBins);
  EXPECT_EQ(TextOf(Row(kBins, 0, "buyPrice_Activity")), priceOfOne);
  chooseTen(kBins);
  Open(kTrash);
  EXPECT_EQ(TextOf(Page(kTrash, "largeMenu.nowCountText")), "x10");
}

TEST_F(MenuTest, TheListOfSaleRecordsFollowsASaleMadeBehindIt) {
  BootToMainScreen();
  Open(kVehicles);
  Tap("sellPriceBtn");
  Wait(0.5);
  EXPECT_FALSE(IsVisible("getBtn"));
  // Exactly the first goal, so reaching it has to be enough. The page stays open, and the sale
  // below must make the button appear without reopening it.
  Record().maximumSellPrice = Data().record.listrecordRow[0].goal_price;
  Hub().AddPlayerMoney(1, true, true);
  EXPECT_TRUE(IsVisible("getBtn"));
}

TEST_F(MenuTest, TheSideMenusDotAsksForAVideoOnlyWhenNothingElseWaits) {
  BootToMainScreen();
  // Asks for the notice anew on each call. Both dots at once would give "plainvideo" and fail
  // every comparison.
  const auto dot = [this] {
    Menu().burgerMenu->CallNotice();
    return std::string(IsVisible("BurgerMenu.mainNotice") ? "plain" : "") +
           (IsVisible("BurgerMenu.mainAdNotice") ? "video" : "");
  };
  EXPECT_EQ(dot(), "plain");

  OpenFromSideMenu(*this, "dailyBtn");
  TapWhenReady("rewardButtons[0].myBtn");
  Wait(1);
  EXPECT_EQ(dot(), "video");
  // Without ads there is no video to ask for, so the waiting reward gets the plain dot.
  Record().otherData.playerNoAds = 1;
  EXPECT_EQ(dot(), "plain");
  Record().otherData.playerNoAds = 0;
  // An answer from the postbox with no mail in it changes nothing; one mail is enough to put the
  // plain dot before the video.
  DatabaseManager::inst->postbox.result = 1;
  EXPECT_EQ(dot(), "video");
  DatabaseManager::inst->postbox.maillist.emplace_back();
  EXPECT_EQ(dot(), "plain");
}

}  // namespace
}  // namespace gorvik
