/*
 * Brings a player record, in place, into the ranges that the tables and the arithmetic allow.
 * Counters and amounts are bounded first. The unlock lists are filtered next, before what is
 * equipped is checked, since replacements are chosen from those lists. Levels and the nested daily
 * and research data follow, and nothing is reported to the caller.
 */
#include "data/record_repair.h"

#include <algorithm>
#include <type_traits>

#include "data/tables/row_search.h"

namespace gorvik {
namespace {

// No play gets this far, and an int can still multiply the one and add to the other.
constexpr int kBeyondAnyLevel = 1'000'000;
// An int ends a little above 2.1 billion, so a counter cut to this can still more than double.
constexpr int kBeyondAnyCount = 1'000'000'000;

// For lists that hold row positions. With three rows, {2, 5, -1, 2} becomes {2}.
template <class Row>
void KeepRowIndexes(std::vector<int>& indexes, const std::vector<Row>& rows) {
  std::erase_if(indexes, [&](int index) { return index < 0 || index >= Count(rows); });
  RemoveRepeats(indexes);
}

// For lists that hold ids, which say nothing about a row's position and so have to be looked up in
// the table.
template <class Table>
void KeepKnownIds(std::vector<int>& ids, const Table& table) {
  std::erase_if(ids, [&](int id) { return table.ReturnIndex(id) == kNone; });
  RemoveRepeats(ids);
}

void RepairUnlocks(Player& player, const Tables& tables) {
  KeepRowIndexes(player.unlocked_Trash, tables.trash.listtrashRow);
  KeepRowIndexes(player.unlocked_Bin, tables.bin.listbinRow);
  KeepRowIndexes(player.unlocked_Vehicle, tables.vehicle.listvehicleRow);
  KeepRowIndexes(player.unlocked_Foot, tables.foot.listfootRow);
  KeepRowIndexes(player.unlocked_Guardian, tables.guardian.listguardianRow);
  KeepRowIndexes(player.unlocked_Artifact, tables.artifact.listartifactRow);
  KeepKnownIds(player.unlocked_Skill, tables.skill);
  KeepKnownIds(player.unlocked_Theme, tables.theme);
  KeepKnownIds(player.unlocked_Building, tables.building);

  // Nobody can play without these.
  if (player.unlocked_Bin.empty()) player.unlocked_Bin = {0};
  // Bins and vehicles are unlocked by row index, so 0 is the first row. Themes are unlocked by id,
  // so the next line reads the id from the first row, and throws if the table has none.
  if (player.unlocked_Vehicle.empty()) player.unlocked_Vehicle = {0};
  if (player.unlocked_Theme.empty()) player.unlocked_Theme = {tables.theme.listthemeRow.at(0).theme_id};
}

// What is equipped but unknown gives way to the best that the player has.
void RepairEquipped(Player& player, const Tables& tables) {
  // Falls back to the highest unlocked row index. RepairUnlocks has made sure that there is at
  // least one.
  if (tables.bin.ReturnIndex(player.nowUsedBin) == kNone) {
    player.nowUsedBin = NearestRow(tables.bin.listbinRow, Player::FindMaxNumber(player.unlocked_Bin)).id;
  }
  // Comes after the bin, because the replacement theme is derived from the bin in use.
  if (tables.theme.ReturnIndex(player.nowUsedTheme) == kNone) {
    player.nowUsedTheme = tables.theme.ReturnIdToBinNum(player.nowUsedBin);
  }
  if (tables.foot.ReturnIndex(player.nowUsedFootId) == kNone)
    player.nowUsedFootId = player.ReturnLastFoot().id;
  // Having no guardian equipped is valid, so kNone is left alone here and is also the fallback
  // when none is unlocked.
  if (player.nowUsedGuardian != kNone && tables.guardian.ReturnIndex(player.nowUsedGuardian) == kNone) {
    player.nowUsedGuardian = player.unlocked_Guardian.empty() ? kNone : player.ReturnLastGuardian().id;
  }
}

// Keeps a number between 0 and the last index of a list.
template <class Item>
void FitAsIndex(int& number, const std::vector<Item>& list) {
  // With five rows, 9 becomes 4. An empty list gives min(number, -1) and then 0, whereas
  // std::clamp must not be called with an upper bound below the lower one.
  number = std::max(0, std::min(number, Count(list) - 1));
}

template <class Row>
void FitSetLevels(std::vector<int>& levels, const std::map<int, std::vector<Row>>& sets) {
  // Sets are numbered from 1 and levels from 0: a set 3 with six rows limits levels[2] to 0
  // through 5. Sets without an entry in the list are skipped.
  for (const auto& [number, rows] : sets) {
    if (number >= 1 && number <= Count(levels)) FitAsIndex(levels[number - 1], rows);
  }
}

// For bonuses that take a share off a time or a price, which would turn negative past the top level.
template <class Row>
void FitToTopLevels(std::vector<int>& levels, const std::vector<Row>& rows) {
  for (int index = 0; index < std::min(Count(levels), Count(rows)); ++index) {
    // A max_level of 0 or less sets no limit. This only ever lowers a level, so negative ones must
    // have been raised before.
    if (rows[index].max_level > 0) levels[index] = std::min(levels[index], rows[index].max_level);
  }
}

// Leaves every counter room to count on.
template <class Struct>
void LimitCounters(Struct& record) {
  // Chooses fields by their type, so a new int or std::vector<int> field is covered as soon as
  // ForEachField visits it. Other types pass through unchanged.
  ForEachField(record, []<class Member>(const char* /*name*/, Member& member) {
    if constexpr (std::is_same_v<Member, int>) {
      member = std::min(member, kBeyondAnyCount);
    } else if constexpr (std::is_same_v<Member, std::vector<int>>) {
      for (int& entry : member) entry = std::min(entry, kBeyondAnyCount);
    }
  });
}

// Every amount of the record, balances and totals alike, counts from 0: the wallet cannot spend what lies
// below, and play never reaches it.
void FloorAtZero(Player& player) {
  // The double fields are all amounts and can be floored by type. The int fields also include ids
  // such as nowUsedGuardian, so the counts among them are named one by one below, and a new count
  // has to be added there.
  ForEachField(player, []<class Member>(const char* /*name*/, Member& member) {
    if constexpr (std::is_same_v<Member, double>) {
      member = std::max(member, 0.0);
    } else if constexpr (std::is_same_v<Member, std::vector<double>>) {
      for (double& entry : member) entry = std::max(entry, 0.0);
    }
  });
  for (int* count :
       {&player.missionClearCount, &player.heart, &player.heart_2048, &player.star_Suika, &player.token_Snake,
        &player.token_Book, &player.ticketGuardian, &player.ticketFoot, &player.ticketArtifact,
        &player.ticketTalisman, &player.accumulatedGatchaFoot, &player.accumulatedGatchaGuardian,
        &player.accumulatedGatchaArtifact, &player.accumulatedGatchaTalisman,
        &player.gachaLevelUpCountGuardian, &player.gachaLevelUpCountFoot, &player.checkCount,
        &player.criticalCount, &player.tutorialCnt})
    *count = std::max(*count, 0);
}

void RepairLevels(Player& player, const Tables& tables) {
  for (std::vector<int>* list :
       {&player.upgrade_Trash, &player.upgrade_Bin, &player.upgrade_Skill, &player.upgrade_Artifact,
        &player.upgrade_Building, &player.upgrade_Techtree, &player.count_Foot, &player.count_Artifact,
        &player.count_Guardian, &player.shopChecker, &player.shop3Checker}) {
    // Has to run before FitToTopLevels, which relies on the floor of 0 set here.
    for (int& entry : *list) entry = std::clamp(entry, 0, kBeyondAnyLevel);
  }
  FitToTopLevels(player.upgrade_Skill, tables.skill.listskillRow);
  FitToTopLevels(player.upgrade_Artifact, tables.artifact.listartifactRow);
  FitSetLevels(player.upgrade_CollectionTrash, tables.collectiontrash.collectionSet);
  FitSetLevels(player.upgrade_CollectionBin, tables.collectionbin.collectionSet);
  player.gachaLevelFoot = std::clamp(player.gachaLevelFoot, 0, TopGachaLevel(Count(tables.foot.listfootRow)));
  player.gachaLevelGuardian =
      std::clamp(player.gachaLevelGuardian, 0, TopGachaLevel(Count(tables.guardian.listguardianRow)));
  // Levels and missions count from 1, unlike the upgrade levels above.
  player.level = std::max(player.level, 1);
  player.nowMission = std::max(player.nowMission, 1);
  player.chewCargoSizer = std::max(player.chewCargoSizer, 0);
}

void RepairOtherData(OtherData& other, const Tables& tables) {
  // A default record supplies the proper lengths; the resized lists lose their surplus or gain
  // unset entries. This comes first because dailyCount is then fitted as an index into one of
  // them.
  const OtherData fresh;
  other.dailyRewardCheck.resize(fresh.dailyRewardCheck.size());
  other.e_dailyRewardCheck.resize(fresh.e_dailyRewardCheck.size());
  FitAsIndex(other.dailyCount, other.dailyRewardCheck);
  // The holiday attendance counts on past its last day.
  other.e_dailyCount = std::max(other.e_dailyCount, 0);
  other.getRewardLevel = std::max(other.getRewardLevel, 0);
  // NowResearch is 0 when no research is chosen, so only other ids are looked up. An unknown one
  // is cleared together with the value that belongs to it.
  if (other.NowResearch != 0 &&
      !FindRow(tables.research.listresearchRow, &Researchs::Research::id, other.NowResearch)) {
    other.NowResearch = 0;
    other.NowUsedUpgradeCheck = 0;
  }
}

}  // namespace

void RepairRecord(Player& player, const Tables& tables) {
  LimitCounters(player);
  // The visitor handles only int and std::vector<int> fields, so the nested record needs a call of
  // its own.
  LimitCounters(player.otherData);
  FloorAtZero(player);
  RepairUnlocks(player, tables);
  RepairEquipped(player, tables);
  RepairLevels(player, tables);
  RepairOtherData(player.otherData, tables);
  player.averageIncome.resize(Player().averageIncome.size());
}

}  // namespace gorvik
