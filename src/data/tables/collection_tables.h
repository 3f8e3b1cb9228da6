#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/fields.h"

namespace gorvik {

// What trash sets and bin sets share. Each has one row per set and level.
struct CollectionRow {
  FIELD(int, id);
  FIELD(int, set_group);
  FIELD(int, set_level);
  FIELD(int, buff_type);
  FIELD(TextId, buff_desc);
  FIELD(int, buff_value);
  FIELD(TextId, set_name);

  // How many of the five entries are in use.
  int count = 0;
};

struct Collectiontrashes {
  struct Collectiontrash : CollectionRow {
    using CollectionRow::VisitField;
    FIELD(int, trash_id_1);
    FIELD(int, w_level_1);
    FIELD(int, t_level_1);
    FIELD(int, desc_1);
    FIELD(int, trash_id_2);
    FIELD(int, w_level_2);
    FIELD(int, t_level_2);
    FIELD(int, desc_2);
    FIELD(int, trash_id_3);
    FIELD(int, w_level_3);
    FIELD(int, t_level_3);
    FIELD(int, desc_3);
    FIELD(int, trash_id_4);
    FIELD(int, w_level_4);
    FIELD(int, t_level_4);
    FIELD(int, desc_4);
    FIELD(int, trash_id_5);
    FIELD(int, w_level_5);
    FIELD(int, t_level_5);
    FIELD(int, desc_5);

    std::array<int, 5> trash_id{};
    std::array<int, 5> w_level{};
    std::array<int, 5> t_level{};
    std::array<int, 5> desc{};
  };

  FIELD(std::vector<Collectiontrash>, listcollectiontrashRow);

  // By set number, from 1: the set's rows, one per level.
  std::map<int, std::vector<Collectiontrash>> collectionSet;
  void MergeData();

  // The row of set group + 1 at the player's level, and the one after it (the last row at the top).
  const Collectiontrash& ReturnCollect(int group) const;
  const Collectiontrash& ReturnCollectNextLevel(int group) const;
};

struct Collectionbins {
  struct Collectionbin : CollectionRow {
    using CollectionRow::VisitField;
    FIELD(int, bin_id_1);
    FIELD(int, level_1);
    FIELD(int, desc_1);
    FIELD(int, bin_id_2);
    FIELD(int, level_2);
    FIELD(int, desc_2);
    FIELD(int, bin_id_3);
    FIELD(int, level_3);
    FIELD(int, desc_3);
    FIELD(int, bin_id_4);
    FIELD(int, level_4);
    FIELD(int, desc_4);
    FIELD(int, bin_id_5);
    FIELD(int, level_5);
    FIELD(int, desc_5);

    std::array<int, 5> bin_id{};
    std::array<int, 5> level{};
    std::array<int, 5> desc{};
  };

  FIELD(std::vector<Collectionbin>, listcollectionbinRow);

  // By set number, from 1: the set's rows, one per level.
  std::map<int, std::vector<Collectionbin>> collectionSet;
  void MergeData();

  // The row of set group + 1 at the player's level, and the one after it (the last row at the top).
  const Collectionbin& ReturnCollect(int group) const;
  const Collectionbin& ReturnCollectNextLevel(int group) const;
};

}  // namespace gorvik
