/*
 * Checks real estate, research, the research tree and the collections. Research and tree are
 * checked from both sides: each research must stand in the tree, and each filled slot of the tree
 * must name a research. A tree row is judged together with the row above it, so the order of rows
 * in that table matters. Both collection tables pass through one template for sets before their
 * own ids are looked up.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "dev/check_assets/asset_check.h"
#include "engine/format.h"
#include "research/labo_line.h"

namespace gorvik {
namespace {

using Techtree = Techtrees::Techtree;

constexpr int kClusterCount = 11;
constexpr int kBuildingsPerCluster = 5;

void CheckRealEstate(AssetCheck& check) {
  const Tables& tables = check.tables;
  check.RowCount(tables.cluster.listclusterRow, kClusterCount);
  check.IdsCountFrom(tables.cluster.listclusterRow, 1);
  for (const auto& row : tables.cluster.listclusterRow) {
    check.Text(row.cluster_name);
    check.Picture(row.id, Format("cluster_{0}", row.id));
    check.Picture(row.id, Format("cluster_{0}_sky", row.id));
    check.Positive(row.cluster_max_width);
    check.Positive(row.cluster_max_height);
  }

  const auto& buildings = tables.building.listbuildingRow;
  check.RowCount(buildings, kClusterCount * kBuildingsPerCluster);
  for (int index = 0; index < Count(buildings); ++index) {
    const auto& row = buildings[index];
    // The position decides both numbers: the building at index 7 must be in cluster 2 with order
    // 3.
    check.OneOf(row.cluster_id, {index / kBuildingsPerCluster + 1});
    check.OneOf(row.order_in_cluster, {index % kBuildingsPerCluster + 1});
    check.Text(row.building_name);
    check.Positive(row.max_level);
    check.Picture(row.img_name);
    check.Picture(row.img_name, "Icon_" + row.img_name);
  }
}

void CheckResearch(AssetCheck& check) {
  const auto& rows = check.tables.research.listresearchRow;
  // Nothing recharges hearts by time, so type 102 has no effect.
  const std::set<int> types = {101, 103, 104, 105, 201, 202, 203, 301, 302, 303, 304, 305, 306, 307, 308};
  check.AtLeastRows(rows, 30);
  for (const auto& row : rows) {
    check.OneOf(row.research_type, types);
    check.OneOf(row.price_type, {302, 303});
    check.Text(row.research_name);
    check.Text(row.research_description);
    check.Text(row.symbol);
    check.Picture(row.img);
    check.Picture(row.img, row.img + "_1");
    check.Positive(row.max_level);
    check.Require(row.id, check.tables.techtree.ReturnIndexToResearch(row.id) >= 0, "is not in the tree");
  }
  // The loop above refuses unknown types, and this one refuses a table that lacks a known type.
  for (int type : types) {
    check.Require(rows, FindRow(rows, &Researchs::Research::research_type, type) != nullptr,
                  Format("must have a research of type {0}", type));
  }
}

void CheckTreeSlot(AssetCheck& check, const Techtree& row, const Techtree* above, int slot) {
  // Pointers pick the column without copying it, so the report can find its place. The slot must
  // be from 0 to 4.
  const int& id =
      *std::array{&row.research_1, &row.research_2, &row.research_3, &row.research_4, &row.research_5}[slot];
  // An empty slot ends the check, so its joints are not looked at.
  if (id == kNone) return;
  check.Require(id, FindRow(check.tables.research.listresearchRow, &Researchs::Research::id, id) != nullptr,
                "there is no such research");
  const std::vector<int>& joints = row.ReturnJointToCount(slot);
  for (int joint : joints) {
    // Joints count from 1 and slots from 0, so joint 3 means index 2 in the row above. The first
    // row has none above it, so a joint there fails.
    check.Require(joints, above && above->ReturnResearchToJoint(joint - 1) > 0,
                  Format("slot {0} of the row above holds no research", joint));
    // A joint straight above needs no connector, while a sideways one needs a line that TechLiner
    // knows.
    check.Require(joints,
                  joint - 1 == slot || TechLiner::ReturnLineEnum(joint - 1, slot) != TechLiner::line::none,
                  Format("no connector leads to slot {0}", joint));
  }
}

void CheckTree(AssetCheck& check) {
  const Techtree* above = nullptr;
  for (const Techtree& row : check.tables.techtree.listtechtreeRow) {
    for (int slot = 0; slot < Techtree::kSlotCount; ++slot) CheckTreeSlot(check, row, above, slot);
    // The loop variable is a reference, so this points into the table itself and stays valid in
    // the next round.
    above = &row;
  }
}

// The game counts sets from 1 and finds a set's row by its level.
template <class Row>
void CheckSets(AssetCheck& check, const std::vector<Row>& rows) {
  const int themes = Count(check.tables.theme.listthemeRow);
  std::map<int, int> levels;
  for (const Row& row : rows) {
    check.Within(row.set_group, 1, themes);
    // A new group starts at 0, so its rows must have the levels 0, 1, 2 and so on in that order,
    // even when the groups are mixed in the table.
    check.OneOf(row.set_level, {levels[row.set_group]++});
    check.Within(row.buff_type, 301, 303);
    check.Text(row.buff_desc);
    check.Text(row.set_name);
    for (const int* text : {&row.desc_1, &row.desc_2, &row.desc_3, &row.desc_4, &row.desc_5})
      check.TextOrNone(*text);
  }
  // The map has one entry for each group met. std::cmp_equal compares its unsigned size with the
  // signed count by value.
  check.Require(rows, std::cmp_equal(levels.size(), themes), "must have a set for each theme");
}

void CheckCollections(AssetCheck& check) {
  const Tables& tables = check.tables;
  CheckSets(check, tables.collectiontrash.listcollectiontrashRow);
  for (const auto& row : tables.collectiontrash.listcollectiontrashRow) {
    for (const int* id :
         {&row.trash_id_1, &row.trash_id_2, &row.trash_id_3, &row.trash_id_4, &row.trash_id_5}) {
      // An unused place in a set holds kNone and passes.
      check.Require(*id, *id == kNone || tables.trash.ReturnToID(*id), "there is no such trash");
    }
  }
  CheckSets(check, tables.collectionbin.listcollectionbinRow);
  for (const auto& row : tables.collectionbin.listcollectionbinRow) {
    for (const int* id : {&row.bin_id_1, &row.bin_id_2, &row.bin_id_3, &row.bin_id_4, &row.bin_id_5}) {
      check.Require(*id, *id == kNone || tables.bin.ReturnToId(*id), "there is no such bin");
    }
  }
}

const AssetRules kRules{CheckRealEstate, CheckResearch, CheckTree, CheckCollections};

}  // namespace

}  // namespace gorvik
