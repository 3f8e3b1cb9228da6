/*
 * Checks the collection book, where sets of trash or bins that have reached certain levels can be
 * claimed for lasting bonuses. The tests prepare a record just short of a set or just at it, open
 * the book through the tech menu, and compare the claimed levels, the bonuses and the notice dots.
 */
#include "play/field_test.h"
#include "research/ency_panel.h"
#include "research/encyclopedia_manager.h"
#include "ui/bottom_menu_button.h"

namespace gorvik {
namespace {

class CollectionBookTest : public FieldTest {
 protected:
  static EncyclopediaManager& Book() { return *Hub().encyclopediaManager; }
  static std::string Set(const EncyInfiniteScroll* list, int set, const std::string& field) {
    // Finds a widget inside the box that currently shows the given set.
    return list->ReturnBox(set)->Path() + "." + field;
  }

  static void AddSecondTheme(Player& player) { AddOnce(player.unlocked_Theme, 3002); }

  void OpenBook() {
    Tap("techBottomBtn.myBtn");
    TapWhenReady("collectionBtn");
    Wait(0.3);
  }
};

// With one theme, the tap brings an error popup, yet the record still notes that the book was
// tried.
TEST_F(CollectionBookTest, TheBookWaitsForASecondTheme) {
  BootToMainScreen();
  OpenBook();
  EXPECT_TRUE(IsVisible("EncyclopediaManager.errorPopup"));
  EXPECT_FALSE(IsVisible("EncyclopediaManager.popup"));
  EXPECT_EQ(Record().otherData.onEncy, 1);
  EXPECT_EQ(BackStackDepth(), 1);
}

TEST_F(CollectionBookTest, TheLastMembersUpgradeLightsTheDotAndTheLevelIsClaimedOnce) {
  BootToMainScreen([](Player& player) {
    AddSecondTheme(player);
    player.money = 1e9;
    for (int row = 0; row < 5; ++row) {
      AddOnce(player.unlocked_Trash, row);
      // Four members stand at 10 and the first at 9, so a single upgrade completes the set.
      player.upgrade_Trash[row] = row == 0 ? 9 : 10;
    }
  });
  EXPECT_FALSE(Menu().techBottomBtn->onEncy);
  Open(kTrash);
  Tap(Row(kTrash, 0, "upgradeBtn"));
  EXPECT_TRUE(Menu().techBottomBtn->onEncy);

  Wait(0.4);
  OpenBook();
  const EncyInfiniteScroll* list = Book().encyInfiniteScroll;
  EXPECT_EQ(TextOf(Set(list, 2, "title")), "?");
  Tap(Set(list, 0, "upgradeBtn"));
  // Taps the same place again at once; the level must stay at 1.
  TapOver(Set(list, 0, "upgradeBtn"));
  EXPECT_EQ(Record().upgrade_CollectionTrash[0], 1);
  EXPECT_EQ(Data().techBonus.trashWeight, 3);
  // The label counts from 1, so an upgrade level of 10 reads as 11.
  EXPECT_EQ(TextOf(Set(list, 0, "items[0].weightLevel")), "Lv.11/26");
  EXPECT_FALSE(IsVisible("notice_Trash"));
  EXPECT_FALSE(Menu().techBottomBtn->onEncy);
}

TEST_F(CollectionBookTest, TheBinListOpensAtItsClaimableSetWhichStopsAtItsLastLevel) {
  constexpr int kSet = 8;
  BootToMainScreen([](Player& player) {
    AddSecondTheme(player);
    // The table numbers its sets from 1 and the list from 0, hence the + 1. The last entry holds
    // the highest requirements, so meeting it makes all the set's levels claimable.
    const auto& last = Data().collectionbin.collectionSet.at(kSet + 1).back();
    for (int slot = 0; slot < last.count; ++slot) {
      player.upgrade_Bin[Data().bin.ReturnIndex(last.bin_id[slot])] = last.level[slot];
    }
  });
  OpenBook();
  EXPECT_TRUE(IsVisible("notice_Bin"));
  Tap("EncyclopediaManager.binBtn");
  const EncyInfiniteScroll* list = Book().encyInfiniteScrollBin;
  // Five taps for three levels: the last two must do nothing.
  for (int tap = 0; tap < 5; ++tap) TapOver(Set(list, kSet, "upgradeBtn"));
  EXPECT_THAT(Record().upgrade_CollectionBin, testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0));
  EXPECT_EQ(Data().techBonus.pressPower, 30);
  EXPECT_EQ(TextOf(Set(list, kSet, "nextOption")), Tr(kMaximumText));
}

}  // namespace
}  // namespace gorvik
