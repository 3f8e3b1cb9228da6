#include <set>
#include <utility>

#include "data/data_manager.h"
#include "data/tables/row_search.h"

namespace gorvik {
namespace {

// Counted from the rows, since a content cap may have taken sets out of collectionSet.
template <class Row>
size_t CountSets(const std::vector<Row>& rows) {
  std::set<int> groups;
  for (const Row& row : rows) groups.insert(row.set_group);
  return groups.size();
}

// Where one kind of thing stands in the record: its unlocks, its levels and, for equipment, its pieces.
struct KindLists {
  std::vector<int> Player::*unlocked;
  std::vector<int> Player::*levels;
  std::vector<int> Player::*counts = nullptr;
};

// Version 0 listed unlocks by id and kept the rest by the rows of its own tables. Ids that either table
// lacks have no place and are dropped.
template <class Row>
void ConvertKind(const Player& old, const std::vector<Row>& oldRows, Player& player,
                 const std::vector<Row>& rows, KindLists lists) {
  std::vector<int>& unlocked = player.*lists.unlocked;
  std::vector<int>& levels = player.*lists.levels;
  unlocked.clear();
  levels.assign(rows.size(), 0);
  for (int id : old.*lists.unlocked) {
    const int index = FindIndex(rows, &Row::id, id);
    const int oldIndex = FindIndex(oldRows, &Row::id, id);
    if (index == kNone || oldIndex == kNone || Contains(unlocked, index)) continue;
    unlocked.push_back(index);
    levels[index] = EntryOrZero(old.*lists.levels, oldIndex);
  }
  if (!lists.counts) return;
  std::vector<int>& counts = player.*lists.counts;
  counts.clear();
  for (const Row& row : rows)
    counts.push_back(EntryOrZero(old.*lists.counts, FindIndex(oldRows, &Row::id, row.id)));
}

}  // namespace

void DataManager::DataBalanceChecker() {
  // The lists of a version-0 record follow other tables until OnStart has converted it.
  if (player.dataTypeVersion == 0) return;

  const size_t feet = foot.listfootRow.size() + heldBack_.foot.listfootRow.size();
  const size_t guardians = guardian.listguardianRow.size() + heldBack_.guardian.listguardianRow.size();
  player.upgrade_Trash.resize(trash.listtrashRow.size());
  player.upgrade_TrashSpeed.resize(trash.listtrashRow.size());
  player.upgrade_Bin.resize(bin.listbinRow.size());
  player.upgrade_Vehicle.resize(vehicle.listvehicleRow.size() + heldBack_.vehicle.listvehicleRow.size());
  player.upgrade_Foot.resize(feet);
  player.count_Foot.resize(feet);
  player.upgrade_Skill.resize(skill.listskillRow.size());
  player.upgrade_Guardian.resize(guardians);
  player.count_Guardian.resize(guardians);
  player.upgrade_Artifact.resize(artifact.listartifactRow.size());
  player.count_Artifact.resize(artifact.listartifactRow.size());
  player.upgrade_Techtree.resize(research.listresearchRow.size());
  player.upgrade_CollectionTrash.resize(CountSets(collectiontrash.listcollectiontrashRow));
  player.upgrade_CollectionBin.resize(CountSets(collectionbin.listcollectionbinRow));
  player.shopChecker.resize(shop.shopSets.size());
  player.shop3Checker.resize(shop3.shopSets.size());
  player.upgrade_Building.resize(building.listbuildingRow.size());

  for (int index = 0; index < Count(trash.listtrashRow); ++index) {
    if (trash.listtrashRow[index].initial_open == 1 && !Contains(player.unlocked_Trash, index))
      player.unlocked_Trash.push_back(index);
  }
}

void DataManager::SetPlayerStatus() {
  player.maxtimumSellingWeight = 0;
  for (int index : player.unlocked_Vehicle) {
    if (index >= 0 && index < Count(vehicle.listvehicleRow))
      player.maxtimumSellingWeight += vehicle.listvehicleRow[index].vehicle_weight;
  }
}

void DataManager::VersionConvert0to1() {
  const Tables oldTables = LoadOldJsonData(options_.assetsFolder);
  const Player old = player;
  ConvertKind(old, oldTables.trash.listtrashRow, player, trash.listtrashRow,
              {&Player::unlocked_Trash, &Player::upgrade_Trash});
  ConvertKind(old, oldTables.bin.listbinRow, player, bin.listbinRow,
              {&Player::unlocked_Bin, &Player::upgrade_Bin});
  ConvertKind(old, oldTables.vehicle.listvehicleRow, player, vehicle.listvehicleRow,
              {&Player::unlocked_Vehicle, &Player::upgrade_Vehicle});
  ConvertKind(old, oldTables.foot.listfootRow, player, foot.listfootRow,
              {&Player::unlocked_Foot, &Player::upgrade_Foot, &Player::count_Foot});
  ConvertKind(old, oldTables.guardian.listguardianRow, player, guardian.listguardianRow,
              {&Player::unlocked_Guardian, &Player::upgrade_Guardian, &Player::count_Guardian});
  ConvertKind(old, oldTables.artifact.listartifactRow, player, artifact.listartifactRow,
              {&Player::unlocked_Artifact, &Player::upgrade_Artifact, &Player::count_Artifact});
  player.dataTypeVersion = 1;

  // The kinds that are open from the start come first, as they do for a new player.
  const std::vector<int> bought = std::exchange(player.unlocked_Trash, {});
  DataBalanceChecker();
  player.unlocked_Trash.insert(player.unlocked_Trash.end(), bought.begin(), bought.end());
  RemoveRepeats(player.unlocked_Trash);
}

}  // namespace gorvik
