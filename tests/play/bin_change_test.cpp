/*
 * Changes the bin in use, by the equip button or straight through the changer, and checks the
 * state left behind. The first tests let a change meet a running sale, a refused one and an
 * automatic one, then cover the autosave's repairs and a visit to a new theme. The fixtures build
 * on each other: the later ones start at the last bin of the first theme, and the last also closes
 * or kills the game during the story told before the new theme. ExpectToEndUpWith is the usual
 * finish, and it waits for the changer to come to rest before it reads anything.
 */
#include "core/trash_can_changer.h"
#include "engine/camera.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "play/field_test.h"
#include "progression/theme_manager.h"
#include "ui/challenge_button.h"

namespace gorvik {
namespace {

class BinChangeTest : public FieldTest {
 protected:
  static TrashCanChanger& Changer() { return *Hub().trashCanChanger; }

  void BootOwningTwoBins() {
    BootToMainScreen([](Player& record) { record.unlocked_Bin = {0, 1}; });
  }

  void EquipSecondBin() {
    Open(kBins);
    Tap(Row(kBins, 1, "setEquipBtn"));
  }

  // With no change under way the wait ends at once, so this also serves to show that a cancelled
  // change left the old bin in place. The bin, the record's bin and theme, and the scene must all
  // agree, and trash must be falling again.
  void ExpectToEndUpWith(int binId) {
    WaitUntil([] { return !Changer().onNow; });
    EXPECT_EQ(Can().id, binId);
    EXPECT_EQ(Record().nowUsedBin, binId);
    EXPECT_EQ(Record().nowUsedTheme, TrashCanChanger::ReturnMyThemeID(binId));
    // Compares node addresses: the current bin has to be the only child, so an old one left in the
    // scene fails.
    EXPECT_THAT(Hub().trashCanParents->Children(), testing::ElementsAre(&Can().node()));
    EXPECT_FALSE(Hub().nowChanged);
    EXPECT_TRUE(Drop().useDrop);
  }

  // In screens.
  float BackgroundWidth() {
    // The background is the theme object's first child. Its world width is turned into canvas
    // units and divided by the canvas width, so 1 means exactly one screen.
    const Node& background = Hub().themeManager->ReturnThemeObject(Record().nowUsedTheme)->node().child(0);
    return background.WorldRect().Size().x * Camera::kCanvasUnitsPerWorldUnit / engine().canvasSize().x;
  }
};

TEST_F(BinChangeTest, TheOldLoadIsSoldEvenIfItLandedDuringAnotherSale) {
  BootOwningTwoBins();
  Load(4);
  // The weight of one piece, taken while only the four loaded ones are in the bin; the paper
  // spawned next has to be the fifth in the final sum.
  const double item = Can().totalWeight / 4;
  Drop().Spawn(kPaper);
  Tap("sellingBtn");
  Wait(0.6);
  // Asked for 0.6 s after the sale began, so that the change overlaps it and the late piece could
  // be lost with the old bin.
  Changer().TrashCanChange(2002);
  ExpectToEndUpWith(2002);
  EXPECT_EQ(Record().accumulatedWeight, 5 * item);
}

TEST_F(BinChangeTest, ARefusedSaleHoldsTheChangeUntilThePopupSells) {
  BootOwningTwoBins();
  Overload();
  EquipSecondBin();
  // Five seconds without an answer to the popup must leave the old bin in the record.
  Wait(5);
  EXPECT_EQ(Record().nowUsedBin, 2001);
  Tap("popupSellingButton");
  ExpectToEndUpWith(2002);
  EXPECT_GT(Record().money, 0);
}

TEST_F(BinChangeTest, AnAutomaticSaleReleasesAHeldChange) {
  BootOwningTwoBins();
  Overload();
  EquipSecondBin();
  WaitUntilVisible("popupSellingButton");
  // Nobody answers the popup here; the sale made by auto mode has to let the waiting change go on.
  Hub().onAutoMode = true;
  ExpectToEndUpWith(2002);
}

TEST_F(BinChangeTest, ACancelledChangeLetsTrashFallAndHoldsUpNoLaterOne) {
  BootOwningTwoBins();
  Overload();
  EquipSecondBin();
  TapWhenReady("keepBtn");
  ExpectToEndUpWith(2001);

  // A later sale must not bring the cancelled change back to life, so the bin is still 2001 after
  // it.
  Tap("sellingBtn");
  TapWhenReady("popupSellingButton");
  Record().upgrade_Trash[4] = 0;
  Wait(5);
  ExpectToEndUpWith(2001);
  EquipSecondBin();
  ExpectToEndUpWith(2002);
}

TEST_F(BinChangeTest, TheAutosaveMendsTheThemeAndClearsAwayStrayBinsButNotAHiddenOne) {
  BootToMainScreen([](Player& record) { UseBin(record, 2004); });
  Wait(15);
  TrashCan& setAside = TrashCan::Take(2001);
  setAside.node().SetParent(*Hub().trashCanParents);
  // These two are placed with PlaceUnder and must go, while the one above, attached with SetParent
  // alone, must stay. Two strays show that the clearing does not stop at the first.
  for (int stray = 0; stray < 2; ++stray) TrashCan::Take(2002).PlaceUnder(*Hub().trashCanParents);
  // Wrong on purpose: bin 2004 belongs to theme 3002, which the autosave has to restore.
  Record().nowUsedTheme = 3001;
  Wait(7.7);
  EXPECT_EQ(Record().nowUsedTheme, 3002);
  EXPECT_THAT(Hub().trashCanParents->Children(), testing::ElementsAre(&Can().node(), &setAside.node()));
}

TEST_F(BinChangeTest, ANewThemeIsUnlockedOnceAndCanBeLeftAndEnteredAgain) {
  BootToMainScreen([](Player& record) {
    UseBin(record, 2003);
    record.unlocked_Bin.push_back(3);
    OwnEveryVehicle(record);
  });
  EXPECT_NEAR(BackgroundWidth(), 1, 0.01);
  // The second visit finds the theme already unlocked and must not add 3002 to the list again.
  for (int visit = 0; visit < 2; ++visit) {
    Changer().TrashCanChange(2004);
    WaitUntilVisible("ThemeChangeLoading.title");
    EXPECT_TRUE(ShowsText(Tr(Data().theme.ReturnToID(3002)->theme_name)));
    ExpectToEndUpWith(2004);
    EXPECT_FALSE(IsVisible("ThemeChangeLoading.title"));
    EXPECT_THAT(Record().unlocked_Theme, testing::ElementsAre(3001, 3002));
    EXPECT_THAT(Drop().dropTable, testing::ElementsAre(1007));
    EXPECT_NEAR(BackgroundWidth(), 2, 0.05);

    Wait(4);
    Changer().TrashCanChange(2003);
    ExpectToEndUpWith(2003);
    EXPECT_THAT(Drop().dropTable, testing::ElementsAre(kPaper));
  }
}

// Before the first bin of a new theme, the Korean game tells how the old one ended.
class NewThemeTest : public BinChangeTest {
 protected:
  // The language decides whether the story is told: "ko" brings the newspaper, "en" goes straight
  // to the change.
  void BootAtTheLastBinOfTheFirstTheme(const char* language) {
    options.language = language;
    BootToMainScreen([](Player& record) {
      UseBin(record, 2003);
      record.unlocked_Bin.push_back(3);
      OwnEveryVehicle(record);
    });
  }

  void UseTheFirstBinOfTheSecondTheme() {
    Open(kBins);
    // The list opens at the theme in use, so one step to the right makes row 0 the bin 2004.
    Tap("canMenuRightBtn");
    Tap(Row(kBins, 0, "setEquipBtn"));
  }

  const Picture* IconOf(int binId) const {
    return engine().pictures().Find(Data().bin.ReturnToId(binId)->img_name + "_icon");
  }
};

class FieldDuringTheChangeTest : public NewThemeTest, public testing::WithParamInterface<const char*> {};

TEST_P(FieldDuringTheChangeTest, NamesTheOldBinUntilTheNewOneTakesItsPlace) {
  BootAtTheLastBinOfTheFirstTheme(GetParam());
  const Image& challengeIcon = *Menu().challengeBtn->myImg;
  UseTheFirstBinOfTheSecondTheme();
  // The names come back with the rest of the main screen, once the skill bar has come down.
  Wait(0.2);
  // Looks every 0.1 s until the bin itself is replaced. The newspaper is tapped only where it is
  // reachable, so the same loop serves both languages.
  while (Can().id == 2003) {
    ASSERT_TRUE(ShowsText("1-3"));
    ASSERT_FALSE(ShowsText("2-1"));
    ASSERT_EQ(challengeIcon.picture(), IconOf(2003));
    if (IsReachable("NewsPage.touchPanel")) Tap("NewsPage.touchPanel");
    Wait(0.1);
  }
  ExpectToEndUpWith(2004);
  EXPECT_TRUE(ShowsText("2-1"));
  EXPECT_EQ(challengeIcon.picture(), IconOf(2004));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheStory, FieldDuringTheChangeTest, testing::Values("en", "ko"),
                         [](const auto& info) { return std::string(info.param); });

// Whoever closes the game during the story finds it again, and the change still to make.
class StoryInterruptedTest : public NewThemeTest, public testing::WithParamInterface<bool> {
 protected:
  static constexpr bool kCrash = true;

  void Interrupt() {
    // A crash skips Quit and goes straight to Kill, so the game gets no chance to act on being
    // closed.
    if (GetParam() != kCrash) Quit();
    Kill();
    Start();
    EnterMainScreen();
  }

  void Read(int lines) {
    // Stops early once the panel is gone, so Read(20) means reading to the end.
    for (int tap = 0; tap < lines && IsReachable("NewsPage.touchPanel"); ++tap) {
      Tap("NewsPage.touchPanel");
      Wait(1.1);
    }
  }

  static double DiamondsOfTheStory() {
    double diamonds = 0;
    for (const int entry : Data().theme.listthemeRow[0].ending_news)
      diamonds += Data().ending.ReturnEnding(entry)->dia;
    return diamonds;
  }
};

TEST_P(StoryInterruptedTest, LeavesTheOldThemeWithTheChangeStillToMake) {
  BootAtTheLastBinOfTheFirstTheme("ko");
  UseTheFirstBinOfTheSecondTheme();
  WaitUntilVisible("NewsPage.headline");
  // Long enough for the autosave to have kept the record more than once.
  Wait(15);
  Interrupt();
  EXPECT_EQ(Can().id, 2003);
  EXPECT_EQ(Record().nowUsedTheme, 3001);
  // The new theme may not be unlocked while its story is unfinished, or the next start would find
  // a theme without the change that goes with it.
  EXPECT_THAT(Record().unlocked_Theme, testing::ElementsAre(3001));

  // Taken after the restart, so the second telling still has to pay the whole sum.
  const double gems = Record().gem + DiamondsOfTheStory();
  UseTheFirstBinOfTheSecondTheme();
  WaitUntilVisible("NewsPage.headline");
  Read(20);
  ExpectToEndUpWith(2004);
  EXPECT_THAT(Record().unlocked_Theme, testing::ElementsAre(3001, 3002));
  EXPECT_EQ(Record().gem, gems);
}

// Cut short after one line, after two and after the last, each time once the autosave has kept what was
// paid, the story is told again but pays each line once.
TEST_P(StoryInterruptedTest, PaysEachLineOnceHoweverOftenItIsCutShort) {
  BootAtTheLastBinOfTheFirstTheme("ko");
  // Taken once, before the first telling: the parts paid across all the interruptions must add up
  // to one full story.
  const double gems = Record().gem + DiamondsOfTheStory();
  // Reading the last line can let the change finish before the interruption. The bin is then no
  // longer 2003 and there is nothing left to tell, hence this condition and the one after the
  // loop.
  for (int lines = 1; lines <= 3 && Can().id == 2003; ++lines) {
    UseTheFirstBinOfTheSecondTheme();
    WaitUntilVisible("NewsPage.headline");
    Read(lines);
    Wait(2.5);
    Interrupt();
  }
  if (Can().id == 2003) {
    UseTheFirstBinOfTheSecondTheme();
    WaitUntilVisible("NewsPage.headline");
    Read(20);
  }
  ExpectToEndUpWith(2004);
  EXPECT_THAT(Record().unlocked_Theme, testing::ElementsAre(3001, 3002));
  EXPECT_EQ(Record().gem, gems);
}

INSTANTIATE_TEST_SUITE_P(ClosedOrCrashed, StoryInterruptedTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Crash" : "Quit"; });

}  // namespace
}  // namespace gorvik
