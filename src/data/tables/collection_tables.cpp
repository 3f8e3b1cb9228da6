/*
 * Groups the rows of trash and bin collections by set and finds the one for the player's current
 * or next level. MergeData must run after loading and before any lookup, because the lookups read
 * collectionSet and not the loaded list. They return references into that map, which another
 * MergeData invalidates.
 */
#include "data/tables/collection_tables.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"

namespace gorvik {
namespace {

// Files each row under its set once `gather` has put its numbered columns into arrays; `gather` returns the
// entries' ids, which give the count.
template <class Row, class Gather>
void FileBySet(std::vector<Row>& rows, std::map<int, std::vector<Row>>& sets, Gather gather) {
  // Without this, a second call would file every row twice.
  sets.clear();
  for (Row& row : rows) {
    // Gathering and counting come before the push_back, which copies the row: later changes to the
    // list do not reach the sets. Ids of {11, 12, 13, kNone, kNone} give a count of 3.
    const std::array<int, 5> ids = gather(row);
    row.count = static_cast<int>(std::ranges::count_if(ids, [](int id) { return id != kNone; }));
    sets[row.set_group].push_back(row);
  }
}

template <class Row>
const Row& RowAtLevel(const std::map<int, std::vector<Row>>& sets, const std::vector<int>& levels, int group,
                      int ahead) {
  // The level serves as a position within the set and set_level is not consulted, so the file must
  // list a set's rows in level order. Group 2 at level 3 with 1 ahead asks for position 4 of set
  // 3. A set that does not exist makes at() throw.
  return NearestRow(sets.at(group + 1), EntryOrZero(levels, group) + ahead);
}

}  // namespace

void Collectiontrashes::MergeData() {
  FileBySet(listcollectiontrashRow, collectionSet, [](Collectiontrash& row) {
    row.trash_id = {row.trash_id_1, row.trash_id_2, row.trash_id_3, row.trash_id_4, row.trash_id_5};
    row.w_level = {row.w_level_1, row.w_level_2, row.w_level_3, row.w_level_4, row.w_level_5};
    row.t_level = {row.t_level_1, row.t_level_2, row.t_level_3, row.t_level_4, row.t_level_5};
    row.desc = {row.desc_1, row.desc_2, row.desc_3, row.desc_4, row.desc_5};
    return row.trash_id;
  });
}

const Collectiontrashes::Collectiontrash& Collectiontrashes::ReturnCollect(int group) const {
  return RowAtLevel(collectionSet, Record().upgrade_CollectionTrash, group, 0);
}

const Collectiontrashes::Collectiontrash& Collectiontrashes::ReturnCollectNextLevel(int group) const {
  return RowAtLevel(collectionSet, Record().upgrade_CollectionTrash, group, 1);
}

void Collectionbins::MergeData() {
  FileBySet(listcollectionbinRow, collectionSet, [](Collectionbin& row) {
    row.bin_id = {row.bin_id_1, row.bin_id_2, row.bin_id_3, row.bin_id_4, row.bin_id_5};
    row.level = {row.level_1, row.level_2, row.level_3, row.level_4, row.level_5};
    row.desc = {row.desc_1, row.desc_2, row.desc_3, row.desc_4, row.desc_5};
    return row.bin_id;
  });
}

const Collectionbins::Collectionbin& Collectionbins::ReturnCollect(int group) const {
  return RowAtLevel(collectionSet, Record().upgrade_CollectionBin, group, 0);
}

const Collectionbins::Collectionbin& Collectionbins::ReturnCollectNextLevel(int group) const {
  return RowAtLevel(collectionSet, Record().upgrade_CollectionBin, group, 1);
}

}  // namespace gorvik
