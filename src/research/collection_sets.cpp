/*
 * Turns the record and the two collection tables into one CollectionSet form, so that the book
 * need not care which table a set comes from. ReadSet builds a fresh snapshot on each call, with
 * pointers to the table rows and copies of the levels; once a level is changed through SetLevels,
 * the set has to be read again.
 */
#include "research/collection_sets.h"

#include <algorithm>

#include "core/trash_can_changer.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

CollectionSet ReadTrashSet(int index) {
  const auto& next = Data().collectiontrash.ReturnCollectNextLevel(index);
  CollectionSet set{&Data().collectiontrash.ReturnCollect(index), &next};
  for (int slot = 0; slot < next.count; ++slot) {
    const int id = next.trash_id[slot];
    const int row = Data().trash.ReturnThisIndex(id);
    const bool owned =
        Record().ReturnHaveTrash(id) && Record().ReturnHaveTheme(TrashCanChanger::ReturnMyThemeIDTrash(id));
    set.members.push_back({.picture = ToText(id),
                           .picturePercent = NearestRow(Data().trash.listtrashRow, row).icon_expansion_rate,
                           .level = EntryOrZero(Record().upgrade_Trash, row),
                           .required = next.w_level[slot],
                           .owned = owned,
                           .revealsSet = owned});
  }
  return set;
}

CollectionSet ReadBinSet(int index) {
  const auto& next = Data().collectionbin.ReturnCollectNextLevel(index);
  CollectionSet set{&Data().collectionbin.ReturnCollect(index), &next};
  for (int slot = 0; slot < next.count; ++slot) {
    const int id = next.bin_id[slot];
    const int row = Data().bin.ReturnIndex(id);
    // Kept apart from ownership, because an unlocked bin gives its set's name away even before its
    // theme is open.
    const bool unlocked = Record().ReturnHaveBin(id);
    set.members.push_back(
        {.picture = NearestRow(Data().bin.listbinRow, row).img_name + "_icon",
         .level = EntryOrZero(Record().upgrade_Bin, row),
         .required = next.level[slot],
         .owned = unlocked && Record().ReturnHaveTheme(TrashCanChanger::ReturnMyThemeID(id)),
         .revealsSet = unlocked});
  }
  return set;
}

}  // namespace

bool CollectionSet::CheckMission() const {
  // Ownership is not asked, only levels: 4 against a required 4 passes. A set without members
  // passes too.
  return std::ranges::all_of(members, &Member::IsReady);
}

int CountSets(SetKind kind) {
  return static_cast<int>(kind == SetKind::Trash ? Data().collectiontrash.collectionSet.size()
                                                 : Data().collectionbin.collectionSet.size());
}

CollectionSet ReadSet(SetKind kind, int index) {
  return kind == SetKind::Trash ? ReadTrashSet(index) : ReadBinSet(index);
}

std::vector<int>& SetLevels(SetKind kind) {
  return kind == SetKind::Trash ? Record().upgrade_CollectionTrash : Record().upgrade_CollectionBin;
}

int LastClaimableSet(SetKind kind) {
  // Searching from the end finds the last such set; with none claimable, or no sets at all, the
  // index runs down to -1.
  int index = CountSets(kind) - 1;
  while (index >= 0 && !ReadSet(kind, index).IsClaimable()) --index;
  return index;
}

int FirstSetToShow(SetKind kind) {
  if (const int claimable = LastClaimableSet(kind); claimable >= 0) return claimable;
  // With nothing claimable and levels 2, 1, 0, 0, the search stops at index 1. An empty table or
  // an untouched record gives 0.
  int index = std::max(CountSets(kind) - 1, 0);
  while (index > 0 && EntryOrZero(SetLevels(kind), index) == 0) --index;
  return index;
}

}  // namespace gorvik
