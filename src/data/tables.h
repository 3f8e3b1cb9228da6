#pragma once

#include <string>
#include <string_view>

#include "data/commons.h"
#include "data/fields.h"
#include "data/tables/collection_tables.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/progression_tables.h"
#include "data/tables/research_tables.h"
#include "data/tables/shop_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/trash_tables.h"
#include "data/tables/upgrade_tables.h"

namespace gorvik {

// All balance data and texts, in loading order. A table's row list "list<name>Row" names its file.
struct Tables {
  FIELD(Trashs, trash);
  FIELD(Bins, bin);
  FIELD(Commons, common);
  FIELD(Themes, theme);
  FIELD(Vehicles, vehicle);
  FIELD(Skills, skill);
  FIELD(Foots, foot);
  FIELD(SellingPrices, sellingPrice);
  FIELD(StringTables, stringTable);
  FIELD(Guardians, guardian);
  FIELD(Artifacts, artifact);
  FIELD(Missions, mission);
  FIELD(Gacharates, gacharate);
  FIELD(Gachalevels, gachalevel);
  FIELD(Buildings, building);
  FIELD(Clusters, cluster);
  FIELD(Exps, exp);
  FIELD(Adses, ads);
  FIELD(Researchs, research);
  FIELD(Techtrees, techtree);
  FIELD(Collectiontrashes, collectiontrash);
  FIELD(Collectionbins, collectionbin);
  FIELD(Shares, share);
  FIELD(GoodsItem, goods);
  FIELD(DailyMissions, dailyMission);
  FIELD(Tutorials, tutorial);
  FIELD(Shops, shop);
  FIELD(Shops2, shop2);
  FIELD(Shops3, shop3);
  FIELD(Records, record);
  FIELD(EventsShops, eventsShop);
  FIELD(Endings, ending);
  FIELD(Cheats, cheat);

  // Builds anew everything that is derived from the rows.
  void SetUp();
};

// "trash" for "listtrashRow".
std::string TableName(std::string_view listName);

// Reads and sets up the tables. Throws std::runtime_error, naming the file, row, column and value, if one
// is missing or malformed.
Tables LoadJsonData(const std::string& assetsFolder);

// The same for the twelve tables that version-0 records refer to; the others stay empty.
Tables LoadOldJsonData(const std::string& assetsFolder);

}  // namespace gorvik
