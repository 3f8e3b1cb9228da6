#include "data/tables/collection_tables.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"

namespace gorvik {
namespace {

int CountEntries(const std::array<int, 5>& ids) {
  return static_cast<int>(std::ranges::count_if(ids, [](int id) { return id != kNone; }));
}

template <class Row>
const Row& RowAtLevel(const std::map<int, std::vector<Row>>& sets, const std::vector<int>& levels, int group,
                      int ahead) {
  return NearestRow(sets.at(group + 1), EntryOrZero(levels, group) + ahead);
}

}  // namespace

void Collectiontrashes::MergeData() {
  collectionSet.clear();
  for (Collectiontrash& row : listcollectiontrashRow) {
    row.trash_id = {row.trash_id_1, row.trash_id_2, row.trash_id_3, row.trash_id_4, row.trash_id_5};
    row.w_level = {row.w_level_1, row.w_level_2, row.w_level_3, row.w_level_4, row.w_level_5};
    row.t_level = {row.t_level_1, row.t_level_2, row.t_level_3, row.t_level_4, row.t_level_5};
    row.desc = {row.desc_1, row.desc_2, row.desc_3, row.desc_4, row.desc_5};
    row.count = CountEntries(row.trash_id);
    collectionSet[row.set_group].push_back(row);
  }
}

const Collectiontrashes::Collectiontrash& Collectiontrashes::ReturnCollect(int group) const {
  return RowAtLevel(collectionSet, Record().upgrade_CollectionTrash, group, 0);
}

const Collectiontrashes::Collectiontrash& Collectiontrashes::ReturnCollectNextLevel(int group) const {
  return RowAtLevel(collectionSet, Record().upgrade_CollectionTrash, group, 1);
}

void Collectionbins::MergeData() {
  collectionSet.clear();
  for (Collectionbin& row : listcollectionbinRow) {
    row.bin_id = {row.bin_id_1, row.bin_id_2, row.bin_id_3, row.bin_id_4, row.bin_id_5};
    row.level = {row.level_1, row.level_2, row.level_3, row.level_4, row.level_5};
    row.desc = {row.desc_1, row.desc_2, row.desc_3, row.desc_4, row.desc_5};
    row.count = CountEntries(row.bin_id);
    collectionSet[row.set_group].push_back(row);
  }
}

const Collectionbins::Collectionbin& Collectionbins::ReturnCollect(int group) const {
  return RowAtLevel(collectionSet, Record().upgrade_CollectionBin, group, 0);
}

const Collectionbins::Collectionbin& Collectionbins::ReturnCollectNextLevel(int group) const {
  return RowAtLevel(collectionSet, Record().upgrade_CollectionBin, group, 1);
}

}  // namespace gorvik
