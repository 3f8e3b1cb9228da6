/*
 * Plays the equipment pages by touch and compares the saved record with what the rows show. Each
 * page test edits the record before the main screen appears, opens a page, taps or holds row
 * buttons and reads the counts back. Holding a button repeats its action until the pieces run out,
 * so the starting counts decide how often it works. The last test calls the chance rule directly
 * and needs no running game.
 */
#include <numeric>

#include "data/tables/row_search.h"
#include "engine/drawing/image.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "engine/rig.h"
#include "play/menu_test.h"
#include "ui/artifact_rules.h"

namespace gorvik {
namespace {

using testing::ElementsAre;

TEST_F(MenuTest, MergingTheLastPiecesOfTheGuardianInUsePassesItsPlaceOn) {
  BootToMainScreen([](Player& player) {
    player.nowUsedGuardian = 5101;
    // Enough for exactly five merges: the tap makes one, the hold the other four. The guardian in
    // use changes only when count 0 reaches zero, so it is still 5101 after the tap.
    player.count_Guardian[0] = 5 * Data().guardian.listguardianRow[0].next_needs;
  });
  Open(kGuardians);
  Tap(Row(kGuardians, 0, "upgradeBtn"));
  EXPECT_EQ(Record().count_Guardian[1], 1);
  EXPECT_EQ(Record().nowUsedGuardian, 5101);
  EXPECT_TRUE(IsVisible(Tab(kGuardians, "noticeIcon")));

  Hold(Row(kGuardians, 0, "upgradeBtn"), 1.5);
  EXPECT_EQ(Record().count_Guardian[0], 0);
  EXPECT_EQ(Record().count_Guardian[1], 5);
  EXPECT_THAT(Record().unlocked_Guardian, ElementsAre(0, 1));
  EXPECT_EQ(Record().nowUsedGuardian, 5102);
  EXPECT_EQ(Menu().guardian->skin(), "5102");
  EXPECT_FALSE(IsVisible(Tab(kGuardians, "noticeIcon")));

  TapOver(Row(kGuardians, 0, "setEquipBtn"));
  EXPECT_EQ(Record().nowUsedGuardian, 5102);
}

TEST_F(MenuTest, AFootIsMergedAndEquippedButTheBestCannotBeMerged) {
  BootToMainScreen([](Player& player) {
    // One piece more than a merge takes, so a single one remains after the hold and the foot stays
    // owned.
    player.count_Foot[0] = Data().foot.listfootRow[0].next_needs + 1;
    player.count_Foot.back() = 50;
    player.unlocked_Foot.push_back(Count(player.count_Foot) - 1);
  });
  Open(kFeet);
  Hold(Row(kFeet, 0, "upgradeBtn"), 1);
  Tap(Row(kFeet, 1, "setEquipBtn"));
  EXPECT_EQ(Record().count_Foot[0], 1);
  EXPECT_EQ(Record().count_Foot[1], 1);
  EXPECT_EQ(Record().nowUsedFootId, 5002);
  EXPECT_EQ(Menu().skillPressIcon->picture(), engine().pictures().Find("5002"));

  const int best = Count(Record().count_Foot) - 1;
  ScrollUntil(Page(kFeet, "infiniteScroll.scroll"),
              [best] { return Menu().ReturnRow(kFeet, best) != nullptr; });
  ScrollTo(Row(kFeet, best, "setEquipBtn"));
  EXPECT_EQ(Menu().ReturnRow(kFeet, best)->icon->picture(), engine().pictures().Find("5021"));
  TapOver(Row(kFeet, best, "upgradeBtn"));
  EXPECT_EQ(Record().count_Foot[best], 50);
}

TEST_F(MenuTest, EnhancingSpendsSparePiecesAndSometimesFails) {
  BootToMainScreen([](Player& player) {
    player.unlocked_Artifact = {0};
    // Each try costs one piece and the last piece is kept, so 41 pieces allow 40 tries: one by the
    // tap, 39 by the hold.
    player.count_Artifact[0] = 41;
  });
  Open(kArtifacts);
  Tap(Row(kArtifacts, 0, "upgradeBtn"));
  EXPECT_EQ(Record().upgrade_Artifact[0], 1);
  EXPECT_EQ(Record().count_Artifact[0], 40);

  Hold(Row(kArtifacts, 0, "upgradeBtn"), 4);
  EXPECT_EQ(Record().count_Artifact[0], 1);
  // A level below 35 after 40 tries means that at least six of them failed.
  EXPECT_THAT(Record().upgrade_Artifact[0], testing::AllOf(testing::Gt(10), testing::Lt(35)));
  EXPECT_FALSE(IsVisible(Tab(kGuardians, "noticeIcon")));
}

TEST_F(MenuTest, SparePiecesOfAFinishedArtifactGoToListedArtifactsThatCanGrow) {
  BootToMainScreen([](Player& player) {
    player.unlocked_Artifact = {0};
    player.count_Artifact[0] = 61;
    player.upgrade_Artifact[0] = Data().artifact.listartifactRow[0].max_level;
    // Index 2 is already at its top level, so it must receive nothing and stay locked.
    player.upgrade_Artifact[2] = Data().artifact.listartifactRow[2].max_level;
  });
  Open(kArtifacts);
  Hold(Row(kArtifacts, 0, "unlockBtn"), 4);
  const std::vector<int>& pieces = Record().count_Artifact;
  EXPECT_EQ(pieces[0], 1);
  // Pieces are moved, not spent: the 60 that leave index 0 turn up elsewhere and the sum stays 61.
  EXPECT_EQ(std::reduce(pieces.begin(), pieces.end()), 61);
  EXPECT_THAT(Record().unlocked_Artifact, testing::UnorderedElementsAre(0, 1, 3, 5, 6));
}

TEST_F(MenuTest, ASparePieceWithNowhereToGoStays) {
  constexpr int kFirstTalisman = 7;
  constexpr int kItsRow = 6;
  BootToMainScreen([](Player& player) {
    // Everything from index 7 on is finished and holds two spare pieces. The lower indices are not
    // raised here, yet they must not receive these pieces either.
    for (int index = kFirstTalisman; index < Count(player.count_Artifact); ++index) {
      player.unlocked_Artifact.push_back(index);
      player.count_Artifact[index] = 3;
      player.upgrade_Artifact[index] = Data().artifact.listartifactRow[index].max_level;
    }
  });
  const std::vector<int> before = Record().count_Artifact;
  Open(kArtifacts);
  ScrollUntil(Page(kArtifacts, "infiniteScroll.scroll"), [this] {
    return Menu().ReturnRow(kArtifacts, kItsRow + 1) != nullptr &&
           IsVisible(Row(kArtifacts, kItsRow, "unlockBtn"));
  });
  EXPECT_FALSE(IsVisible(Row(kArtifacts, kItsRow, "noticeIcon")));
  EXPECT_FALSE(IsVisible("bottomMenuButtons[3].noticeIcon"));
  TapOver(Row(kArtifacts, kItsRow, "unlockBtn"));
  EXPECT_EQ(Record().count_Artifact, before);
}

TEST(ArtifactRules, AStageBeginsOneLevelAfterItsBoundary) {
  Artifacts::Artifact artifact;
  artifact.buildup_rate_change_level = {0, 10, 20};
  artifact.buildup_rate = {9000, 5000, 2000};
  // Level 10 still has the 9000 of the first stage, and 5000 begins at 11. Level 0 also takes the
  // first rate, and levels past the last boundary keep the last one.
  for (const auto& [level, chance] :
       {std::pair{0, 9000}, {10, 9000}, {11, 5000}, {20, 5000}, {21, 2000}, {500, 2000}}) {
    EXPECT_EQ(EnhanceChance(artifact, level), chance) << level;
  }
}

}  // namespace
}  // namespace gorvik
