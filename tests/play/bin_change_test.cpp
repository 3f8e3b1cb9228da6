#include "core/trash_can_changer.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "play/field_test.h"
#include "progression/theme_manager.h"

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

  void ExpectToEndUpWith(int binId) {
    WaitUntil([] { return !Changer().onNow; });
    EXPECT_EQ(Can().id, binId);
    EXPECT_EQ(Record().nowUsedBin, binId);
    EXPECT_EQ(Record().nowUsedTheme, TrashCanChanger::ReturnMyThemeID(binId));
    EXPECT_THAT(Hub().trashCanParents->Children(), testing::ElementsAre(&Can().node()));
    EXPECT_FALSE(Hub().nowChanged);
    EXPECT_TRUE(Drop().useDrop);
  }

  // In screens.
  float BackgroundWidth() {
    const Node& background = Hub().themeManager->ReturnThemeObject(Record().nowUsedTheme)->node().child(0);
    return background.WorldRect().Size().x * Camera::kCanvasUnitsPerWorldUnit / engine().canvasSize().x;
  }
};

TEST_F(BinChangeTest, TheOldLoadIsSoldEvenIfItLandedDuringAnotherSale) {
  BootOwningTwoBins();
  Load(4);
  const double item = Can().totalWeight / 4;
  Drop().Spawn(kPaper);
  Tap("sellingBtn");
  Wait(0.6);
  Changer().TrashCanChange(2002);
  ExpectToEndUpWith(2002);
  EXPECT_EQ(Record().accumulatedWeight, 5 * item);
}

TEST_F(BinChangeTest, ARefusedSaleHoldsTheChangeUntilThePopupSells) {
  BootOwningTwoBins();
  Overload();
  EquipSecondBin();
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
  Hub().onAutoMode = true;
  ExpectToEndUpWith(2002);
}

TEST_F(BinChangeTest, ACancelledChangeLetsTrashFallAndHoldsUpNoLaterOne) {
  BootOwningTwoBins();
  Overload();
  EquipSecondBin();
  TapWhenReady("keepBtn");
  ExpectToEndUpWith(2001);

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
  for (int stray = 0; stray < 2; ++stray) TrashCan::Take(2002).PlaceUnder(*Hub().trashCanParents);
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

// The story before a new theme is read at the player's pace; whoever closes the game meanwhile finds it
// again.
class StoryInterruptedTest : public BinChangeTest, public testing::WithParamInterface<bool> {
 protected:
  static constexpr bool kCrash = true;

  void UseTheFirstBinOfTheSecondTheme() {
    Open(kBins);
    Tap("canMenuRightBtn");
    Tap(Row(kBins, 0, "setEquipBtn"));
    WaitUntilVisible("NewsPage.headline");
  }
};

TEST_P(StoryInterruptedTest, LeavesTheOldThemeWithTheChangeStillToMake) {
  options.language = "ko";
  BootToMainScreen([](Player& record) {
    UseBin(record, 2003);
    record.unlocked_Bin.push_back(3);
    OwnEveryVehicle(record);
  });
  UseTheFirstBinOfTheSecondTheme();
  // Long enough for the autosave to have kept the record more than once.
  Wait(15);
  if (GetParam() != kCrash) Quit();
  Kill();
  Start();
  EnterMainScreen();
  EXPECT_EQ(Can().id, 2003);
  EXPECT_EQ(Record().nowUsedTheme, 3001);
  EXPECT_THAT(Record().unlocked_Theme, testing::ElementsAre(3001));

  double gems = Record().gem;
  for (const int entry : Data().theme.listthemeRow[0].ending_news)
    gems += Data().ending.ReturnEnding(entry)->dia;
  UseTheFirstBinOfTheSecondTheme();
  for (int tap = 0; tap < 20 && IsReachable("NewsPage.touchPanel"); ++tap) {
    Tap("NewsPage.touchPanel");
    Wait(1.1);
  }
  ExpectToEndUpWith(2004);
  EXPECT_THAT(Record().unlocked_Theme, testing::ElementsAre(3001, 3002));
  EXPECT_EQ(Record().gem, gems);
}

INSTANTIATE_TEST_SUITE_P(ClosedOrCrashed, StoryInterruptedTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Crash" : "Quit"; });

}  // namespace
}  // namespace gorvik
