/*
 * Answers lookups on the building, research and tech tree tables, combining the rows with the
 * player's record and the server's caps where the result depends on them. Searches run through the
 * loaded lists in table order, so the first match wins. Research levels sit in the record by row
 * index, which is why a row first finds its own position before reading its level.
 */
#include "data/tables/research_tables.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"

namespace gorvik {

void Buildings::SetBuildingInCluster() {
  clusterSet.clear();
  // The map holds copies, so it must be rebuilt after the list changes. A later row with the same
  // cluster and order replaces the earlier one.
  for (const Building& row : listbuildingRow) clusterSet[row.cluster_id][row.order_in_cluster] = row;
}

int Buildings::ReturnIndex(int id) const {
  return FindIndex(listbuildingRow, &Building::id, id);
}

const Buildings::Building* Buildings::ReturnToID(int id) const {
  return FindRow(listbuildingRow, &Building::id, id);
}

int Buildings::ReturnActivateBuildings() const {
  // The cap itself is excluded: with a cap of 3, clusters 1 and 2 count and cluster 3 does not.
  const auto released = [](const Building& row) { return row.cluster_id < Data().Caps().cluster_id; };
  return static_cast<int>(std::ranges::count_if(listbuildingRow, released));
}

int Researchs::Research::ReturnThisIndex() const {
  return FindIndex(Data().research.listresearchRow, &Research::id, id, 0);
}

double Researchs::Research::ReturnValue(bool nextLevel) const {
  const double level = EntryOrZero(Record().upgrade_Techtree, ReturnThisIndex());
  // The next level is capped too. With plus_value 2 and max_level 10, level 10 gives 20 for both
  // the current and the next level.
  return plus_value * std::max(0.0, std::min<double>(level + (nextLevel ? 1 : 0), max_level));
}

const Researchs::Research& Researchs::ReturnToId(int id) const {
  if (const Research* row = FindRow(listresearchRow, &Research::id, id)) return *row;
  // Throws on an empty table. Although the method is const, this path writes to the player's
  // record.
  const Research& first = listresearchRow.at(0);
  Record().otherData.lastSelectItemId = first.id;
  return first;
}

int Techtrees::Techtree::ReturnResearchToJoint(int jointNum) const {
  switch (jointNum) {
    case 0: return research_1;
    case 1: return research_2;
    case 2: return research_3;
    case 3: return research_4;
    case 4: return research_5;
    default: return 0;
  }
}

const std::vector<int>& Techtrees::Techtree::ReturnJointToCount(int slotCount) const {
  switch (slotCount) {
    case 1: return joint_2;
    case 2: return joint_3;
    case 3: return joint_4;
    case 4: return joint_5;
    default: return joint_1;
  }
}

int Techtrees::ReturnIndexToResearch(int researchID) const {
  for (int index = 0; index < Count(listtechtreeRow); ++index) {
    for (int slot = 0; slot < Techtree::kSlotCount; ++slot) {
      if (listtechtreeRow[index].ReturnResearchToJoint(slot) == researchID) return index;
    }
  }
  return -1;
}

}  // namespace gorvik
