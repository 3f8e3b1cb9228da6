#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/data_manager.h"
#include "support/test_platform.h"

namespace gorvik {

// Rows with consecutive ids, of which the first is open from the start.
template <class Row>
void FillRows(std::vector<Row>& rows, int firstId, int count) {
  for (int i = 0; i < count; ++i) {
    Row& row = rows.emplace_back();
    row.id = firstId + i;
    if constexpr (requires { row.initial_open; }) row.initial_open = i == 0;
  }
}

// A game of three themes, so that tuning the shipped tables breaks no test.
inline Tables SmallTables() {
  Tables tables;
  FillRows(tables.trash.listtrashRow, 1001, 4);
  FillRows(tables.bin.listbinRow, 2001, 4);
  FillRows(tables.vehicle.listvehicleRow, 7001, 3);
  FillRows(tables.skill.listskillRow, 4001, 2);
  FillRows(tables.foot.listfootRow, 5001, 9);
  FillRows(tables.guardian.listguardianRow, 5101, 9);
  FillRows(tables.artifact.listartifactRow, 5201, 13);
  FillRows(tables.mission.listmissionRow, 1, 5);
  FillRows(tables.cluster.listclusterRow, 1, 3);
  FillRows(tables.research.listresearchRow, 1001, 3);
  FillRows(tables.dailyMission.listdaliymissionRow, 1, 2);
  FillRows(tables.eventsShop.listeventshopRow, 1, 2);
  for (auto& row : tables.vehicle.listvehicleRow) row.vehicle_weight = (row.id - 7000) * 100;
  tables.theme.listthemeRow = {{.theme_id = 3001, .using_trash = {1001, 1002}, .using_bin = {2001, 2002}},
                               {.theme_id = 3002, .using_trash = {1003}, .using_bin = {2003}},
                               {.theme_id = 3003, .using_trash = {1004}, .using_bin = {2004}}};
  tables.building.listbuildingRow = {
      {.id = 1, .cluster_id = 1}, {.id = 2, .cluster_id = 2}, {.id = 3, .cluster_id = 3}};
  // Three sets of two levels.
  FillRows(tables.collectiontrash.listcollectiontrashRow, 0, 6);
  for (auto& row : tables.collectiontrash.listcollectiontrashRow) row.set_group = row.id / 2 + 1;
  return tables;
}

class DataTest : public testing::Test {
 protected:
  // Starts the game, or quits and starts it again, on `tables` and `options` as they are now.
  void Start() {
    data.reset();
    platform.Restart();
    tables.SetUp();
    data.emplace(options, tables);
  }

  TestPlatform platform;
  Tables tables = SmallTables();
  DataOptions options;
  std::optional<DataManager> data;
};

}  // namespace gorvik
