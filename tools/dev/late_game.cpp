/*
 * Edits player records into advanced states for the development tools. LateGameIn does the main
 * work in two parts: ReachTheme sets themes, bins, trash, money and vehicles, and CollectEquipment
 * adds guardians, feet and artifacts. Levels and prices come largely from the data tables, so the
 * records follow changes there. The functions change the record in place and add to its unlocked
 * lists.
 */
#include "dev/late_game.h"

#include "data/data_manager.h"
#include "data/tables/row_search.h"

namespace gorvik {
namespace {

// The tenth theme.
constexpr int kLateThemeIndex = 9;

// lastIndex is included, and a negative one adds nothing. Entries already there are not doubled.
void UnlockUpTo(std::vector<int>& unlocked, int lastIndex) {
  for (int index = 0; index <= lastIndex; ++index) AddOnce(unlocked, index);
}

void ReachTheme(Player& player, int themeIndex) {
  const DataManager& data = Data();
  const Themes::Theme& theme = data.theme.listthemeRow[themeIndex];
  // Themes are unlocked by id, while bins, trash and vehicles are unlocked by row index.
  for (int index = 0; index <= themeIndex; ++index)
    AddOnce(player.unlocked_Theme, data.theme.listthemeRow[index].theme_id);
  player.nowUsedTheme = theme.theme_id;
  player.nowUsedBin = theme.using_bin[1];

  // The bin is the theme's second, and its index must be at least 1, as the bin before it is
  // raised to its top level.
  const int bin = data.bin.ReturnIndex(player.nowUsedBin);
  UnlockUpTo(player.unlocked_Bin, bin);
  player.upgrade_Bin[bin - 1] = data.bin.listbinRow[bin - 1].u_max_level;
  player.upgrade_Bin[bin] = 7;
  player.level = data.bin.listbinRow[bin].required_level;

  const int trash = data.trash.ReturnThisIndex(theme.using_trash[0]);
  UnlockUpTo(player.unlocked_Trash, trash + 2);
  player.upgrade_Trash[trash] = data.trash.listtrashRow[trash].w_max_level;
  player.upgrade_Trash[trash + 1] = 108;
  player.upgrade_Trash[trash + 2] = 24;
  // Three times the price of the first trash still locked, so row trash + 3 must exist in the
  // table.
  player.money = data.trash.listtrashRow[trash + 3].trash_open_price * 3;
  // For theme index 9 this unlocks vehicles 0 to 27.
  UnlockUpTo(player.unlocked_Vehicle, themeIndex * 3);
}

void CollectEquipment(Player& player) {
  constexpr int kBest = 16;
  UnlockUpTo(player.unlocked_Guardian, kBest);
  UnlockUpTo(player.unlocked_Foot, kBest);
  for (int index = 0; index <= kBest; ++index) {
    // Integer division makes the counts fall fast: 131 for index 1, 17 for 2, 5 for 3, and 1 from
    // index 6 on. Index 0 is taken apart, since it would divide by zero.
    player.count_Guardian[index] = player.count_Foot[index] =
        index == 0 ? 0 : 1 + 130 / (index * index * index);
  }
  player.nowUsedGuardian = Data().guardian.listguardianRow[2].id;
  player.nowUsedFootId = Data().foot.listfootRow[2].id;

  const std::vector<Artifacts::Artifact>& artifacts = Data().artifact.listartifactRow;
  for (int index = 0; index < Count(artifacts); ++index) {
    // Artifacts without a positive order are left locked.
    if (artifacts[index].order <= 0) continue;
    AddOnce(player.unlocked_Artifact, index);
    player.count_Artifact[index] = index % 2 == 0 ? 12 : 1;
    player.upgrade_Artifact[index] = index == 2 ? artifacts[index].max_level : 14;
  }
}

}  // namespace

void LateGame(Player& player) {
  LateGameIn(player, kLateThemeIndex);
}

void LateGameIn(Player& player, int themeIndex) {
  ReachTheme(player, themeIndex);
  CollectEquipment(player);
  player.gem = 2400;
  player.upgrade_Skill = {0, 50, 50, 12, 31};
}

void OwnEveryVehicle(Player& player) {
  UnlockUpTo(player.unlocked_Vehicle, Count(Data().vehicle.listvehicleRow) - 1);
}

void OwnBuildings(Player& player, int count) {
  const std::vector<Buildings::Building>& rows = Data().building.listbuildingRow;
  for (int index = 0; index < count; ++index) {
    player.unlocked_Building.push_back(rows[index].id);
    // With a count of 3, buildings 0 and 1 get their top level and building 2 stays at 0.
    player.upgrade_Building[index] = index + 1 < count ? rows[index].max_level : 0;
  }
  player.unlocked_RealEstate = count > 0 ? 1 : 0;
  // This reads the row after the last owned building, so count must be smaller than the number of
  // rows. If that row has cluster 4, themes 0 to 5 are added.
  for (int index = 0; index <= rows[count].cluster_id + 1; ++index) {
    AddOnce(player.unlocked_Theme, Data().theme.listthemeRow[index].theme_id);
  }
}

}  // namespace gorvik
