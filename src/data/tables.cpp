/*
 * Reads the balance tables from JSON and then derives the lookup data from their rows.
 * ForEachField works on two levels, first over the tables and then over each table's row lists,
 * whose field names lead to the files. SetUp has to wait until the rows are in, and any failure
 * while reading surfaces as one std::runtime_error that says where it happened.
 */
#include "data/tables.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "data/json_reader.h"

namespace gorvik {
namespace {

nlohmann::json ParseFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Names no path, because LoadRows puts the place in front.
  if (!file) throw std::runtime_error("cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return nlohmann::json::parse(std::move(text).str());
}

template <class Row>
void LoadRows(const std::string& folder, std::string_view listName, std::vector<Row>& rows) {
  std::string place = folder + TableName(listName) + ".json";
  try {
    const nlohmann::json file = ParseFile(place);
    for (const nlohmann::json& json : file.at(listName).get_ref<const nlohmann::json::array_t&>()) {
      try {
        JsonReader::Read(json, rows.emplace_back());
      } catch (const std::runtime_error&) {
        // The failed row has already been appended, so its index, counted from 0, is size - 1. The
        // outer handler adds the message.
        place += ", row " + std::to_string(rows.size() - 1);
        throw;
      }
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(place + ", " + error.what());
  }
}

template <class Table>
void LoadTable(const std::string& folder, Table& table) {
  ForEachField(table, [&](const char* listName, auto& rows) { LoadRows(folder, listName, rows); });
}

}  // namespace

// The name must have at least the seven characters of "list" and "Row", since cutting off more
// than there is would be undefined.
std::string TableName(std::string_view listName) {
  listName.remove_prefix(std::string_view("list").size());
  listName.remove_suffix(std::string_view("Row").size());
  return std::string(listName);
}

void Tables::SetUp() {
  trash.TrashIDSetting();
  common.SetCommon();
  theme.SetViewRateWidth();
  stringTable.SetDictionary();
  artifact.SetDictionary();
  building.SetBuildingInCluster();
  collectiontrash.MergeData();
  collectionbin.MergeData();
  shop.MergeData();
  shop3.MergeData();
  eventsShop.MergeEventShopData();
  cheat.SetCheat();
}

Tables LoadJsonData(const std::string& assetsFolder) {
  Tables tables;
  ForEachField(tables, [&](const char*, auto& table) { LoadTable(assetsFolder + "/01.DataTable/", table); });
  tables.SetUp();
  return tables;
}

Tables LoadOldJsonData(const std::string& assetsFolder) {
  const auto load = [&](auto&... tables) {
    (LoadTable(assetsFolder + "/01.DataTable/oldTypeData/", tables), ...);
  };
  Tables old;
  load(old.trash, old.bin, old.theme, old.vehicle, old.skill, old.foot, old.guardian, old.artifact,
       old.building, old.research, old.collectiontrash, old.collectionbin);
  // Runs the steps of the tables left empty as well, so each step must cope with having no rows.
  old.SetUp();
  return old;
}

}  // namespace gorvik
