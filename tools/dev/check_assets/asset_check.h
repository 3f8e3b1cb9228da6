#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables.h"
#include "data/tables/row_search.h"
#include "dev/registry.h"
#include "engine/assets.h"
#include "engine/drawing/pictures.h"

namespace gorvik {

// Collects what is wrong with the assets. A rule points at the fault with a `cell`: a reference to a column
// of a row in `tables`, to a common constant or to a whole row list. From that follow the file, row, column
// and value in the report.
class AssetCheck {
 public:
  AssetCheck(const std::filesystem::path& assetsFolder, Tables loaded);

  // Runs the rules of every file in this folder.
  std::vector<std::string> Run();

  void Report(const std::string& place, std::string_view rule);

  template <class Cell>
  void Require(const Cell& cell, bool holds, std::string_view rule) {
    if (!holds) Report(PlaceOf(&cell), rule);
  }

  template <class Number>
  void Positive(const Number& cell) {
    Require(cell, cell > 0, "must be above 0");
  }

  void Within(const int& cell, int least, int most);
  void OneOf(const int& cell, const std::set<int>& allowed);

  bool HasText(int id) const { return tables.stringTable.ReturnToID(id) != nullptr; }
  void Text(const TextId& cell);
  void TextOrNone(const TextId& cell);

  template <class Cell>
  void Picture(const Cell& cell, const std::string& key) {
    Require(cell, pictures_.Has(key), "there is no picture \"" + key + "\"");
  }
  void Picture(const std::string& cell) { Picture(cell, cell); }
  // For a picture that no table names, but the code of `user`.
  void Drawn(const std::string& user, const std::string& key) {
    if (!pictures_.Has(key)) Report(user, "there is no picture \"" + key + "\"");
  }

  template <class Row>
  void RowCount(const std::vector<Row>& rows, int count) {
    Require(rows, Count(rows) == count, "must have " + std::to_string(count) + " rows");
  }

  template <class Row>
  void AtLeastRows(const std::vector<Row>& rows, int count) {
    Require(rows, Count(rows) >= count, "must have at least " + std::to_string(count) + " rows");
  }

  // For the tables in which the game reaches a row by counting from the first id.
  template <class Row>
  void IdsCountFrom(const std::vector<Row>& rows, int id) {
    for (const Row& row : rows) OneOf(row.id, {id++});
  }

  const std::filesystem::path folder;
  const Tables tables;

 private:
  template <class Row>
  void MapCells(const std::string& file, const std::vector<Row>& rows);
  std::string PlaceOf(const void* cell) const;

  Assets assets_;
  Pictures pictures_;
  std::map<const void*, std::string> places_;
  std::vector<std::string> problems_;
};

// A feature adds its rules with a file that ends in `const AssetRules kRules{CheckThis, CheckThat};`.
using AssetRules = Registry<void (*)(AssetCheck&)>;

}  // namespace gorvik
