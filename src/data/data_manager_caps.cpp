/*
 * Shortens six data tables and two collection maps to the content caps, keeping what the player's
 * record has already reached wherever a measure for it is passed along. Rows cut from a table wait
 * in heldBack_, and LiftCaps puts them back; UpdateDataBalancer calls it first, so that each run
 * cuts from full tables. Cut collection sets are erased instead, and LiftCaps calls MergeData for
 * those. The numbers in force end up both in the caller's struct and in caps_.
 */
#include <algorithm>
#include <iterator>

#include "data/data_manager.h"
#include "data/tables/row_search.h"

namespace gorvik {
namespace {

// The number of rows, or sets, that stay. A cap below 1 is no cap.
int CountInForce(int cap, int reached, int available) {
  // Of 30 rows with a cap of 10 and 14 reached, 14 stay; with a cap of 40 all 30 stay.
  return cap < 1 ? available : std::min(std::max(cap, reached), available);
}

template <class Row>
void MoveRows(std::vector<Row>& from, int first, std::vector<Row>& to) {
  std::move(from.begin() + first, from.end(), std::back_inserter(to));
  // first must lie between 0 and the size. Only a tail is moved and it is appended, so cutting and
  // putting back keep the row order.
  from.resize(first);
}

template <class Row>
void CapRows(std::vector<Row>& rows, std::vector<Row>& heldBack, int& cap, int reached) {
  // Overwrites the caller's cap with the number that stays, so a cap of 0 comes back as the full
  // row count.
  cap = CountInForce(cap, reached, Count(rows));
  MoveRows(rows, cap, heldBack);
}

// The length of a list without its trailing zeros.
int UsedLength(const std::vector<int>& list) {
  int length = Count(list);
  while (length > 0 && list[length - 1] == 0) --length;
  return length;
}

template <class Row>
void CapSets(std::map<int, std::vector<Row>>& sets, int& cap, const std::vector<int>& levels) {
  cap = CountInForce(cap, UsedLength(levels), static_cast<int>(sets.size()));
  // The number in force serves as the highest key kept: with keys 1 to 8 and 5 in force, 6 to 8
  // go.
  sets.erase(sets.upper_bound(cap), sets.end());
}

int ThemesReached(const Player& player, const Themes& themes) {
  int last = std::max(themes.ReturnIndex(player.nowUsedTheme),
                      themes.ReturnIndex(themes.ReturnIdToBinNum(player.nowUsedBin)));
  for (int id : player.unlocked_Theme) last = std::max(last, themes.ReturnIndex(id));
  return last + 1;
}

// The last cluster that the cap leaves is only a preview, so one more than the player builds in must stay.
int ClustersReached(const Player& player, const Buildings& buildings) {
  int last = 0;
  // Ids without a building row are skipped, and a player with no buildings still keeps one
  // cluster.
  for (int id : player.unlocked_Building) {
    if (const Buildings::Building* row = buildings.ReturnToID(id)) last = std::max(last, row->cluster_id);
  }
  return last + 1;
}

int EquipmentReached(const std::vector<int>& unlocked, const std::vector<int>& counts, int equippedIndex,
                     int gachaLevel) {
  const int drawnFrom = gachaLevel > 0 ? gachaLevel + kGachaTierCount : 0;
  // FindMaxNumber gives the smallest int for an empty list; adding 1 cannot overflow, and the
  // other values win.
  return std::max({Player::FindMaxNumber(unlocked) + 1, UsedLength(counts), equippedIndex + 1, drawnFrom});
}

}  // namespace

void DataManager::UpdateDataBalancer(bool handshakeSucceeded, ContentCaps& caps) {
  // Must come before the measures below, which look up rows in the tables and would miss those
  // held back.
  LiftCaps();
  if (!handshakeSucceeded) caps = ContentCaps();
  CapRows(theme.listthemeRow, heldBack_.theme.listthemeRow, caps.theme_order, ThemesReached(player, theme));
  CapRows(cluster.listclusterRow, heldBack_.cluster.listclusterRow, caps.cluster_id,
          ClustersReached(player, building));
  CapRows(foot.listfootRow, heldBack_.foot.listfootRow, caps.foot_order,
          EquipmentReached(player.unlocked_Foot, player.count_Foot, foot.ReturnIndex(player.nowUsedFootId),
                           player.gachaLevelFoot));
  CapRows(vehicle.listvehicleRow, heldBack_.vehicle.listvehicleRow, caps.vehicle_order,
          Player::FindMaxNumber(player.unlocked_Vehicle) + 1);
  CapRows(guardian.listguardianRow, heldBack_.guardian.listguardianRow, caps.guardian_order,
          EquipmentReached(player.unlocked_Guardian, player.count_Guardian,
                           guardian.ReturnIndex(player.nowUsedGuardian), player.gachaLevelGuardian));
  // Passing 0 as reached means that mission progress does not raise this cap.
  CapRows(mission.listmissionRow, heldBack_.mission.listmissionRow, caps.mission_id, 0);
  CapSets(collectiontrash.collectionSet, caps.collectiontrash_set_group, player.upgrade_CollectionTrash);
  CapSets(collectionbin.collectionSet, caps.collectionbin_set_group, player.upgrade_CollectionBin);
  caps_ = caps;
}

void DataManager::LiftCaps() {
  MoveRows(heldBack_.theme.listthemeRow, 0, theme.listthemeRow);
  MoveRows(heldBack_.cluster.listclusterRow, 0, cluster.listclusterRow);
  MoveRows(heldBack_.foot.listfootRow, 0, foot.listfootRow);
  MoveRows(heldBack_.vehicle.listvehicleRow, 0, vehicle.listvehicleRow);
  MoveRows(heldBack_.guardian.listguardianRow, 0, guardian.listguardianRow);
  MoveRows(heldBack_.mission.listmissionRow, 0, mission.listmissionRow);
  collectiontrash.MergeData();
  collectionbin.MergeData();
}

}  // namespace gorvik
