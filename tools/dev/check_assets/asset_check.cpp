/*
 * Turns a broken rule into a line that names the file, row, column and value. The constructor
 * walks the loaded tables once and files a description under the address of each cell, row list
 * and common constant. Run then calls the registered rules, and Require looks up the address of
 * the cell that a rule hands it.
 */
#include "dev/check_assets/asset_check.h"

#include <utility>

#include "engine/format.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

std::string ValueText(double value) {
  return ToText(value);
}

std::string ValueText(const std::string& value) {
  return '"' + value + '"';
}

// Strings have begin() too, but the plain overload above wins for them, so they are quoted and not
// bracketed.
template <class List>
  requires requires(List list) { list.begin(); }
std::string ValueText(const List& list) {
  std::string text;
  for (const auto& item : list) text += (text.empty() ? "" : ", ") + ValueText(item);
  return "[" + text + "]";
}

}  // namespace

// Notes where each cell stands, and on the way that no id comes twice.
template <class Row>
void AssetCheck::MapCells(const std::string& file, const std::vector<Row>& rows) {
  places_[&rows] = file;
  std::set<int> ids;
  for (const Row& row : rows) {
    ForEachField(row, [&](const char* column, const auto& cell) {
      // The pointer difference counts rows from 0, so the first row of a table is reported as row
      // 0.
      places_[&cell] = Format("{0}, row {1}, {2} = {3}", file, &row - rows.data(), column, ValueText(cell));
    });
    if constexpr (requires { row.id; })
      Require(row.id, ids.insert(row.id).second, "is the id of an earlier row");
  }
}

// The map holds addresses inside the member `tables`, so it can only be filled once the tables
// have reached that member. A copy of the checker would still hold the addresses of the old
// object.
AssetCheck::AssetCheck(const std::filesystem::path& assetsFolder, Tables loaded)
    : folder(assetsFolder), tables(std::move(loaded)), assets_(folder), pictures_(assets_) {
  ForEachField(tables, [this](const char*, const auto& table) {
    ForEachField(table, [this](const char* listName, const auto& rows) {
      this->MapCells(TableName(listName) + ".json", rows);
    });
  });
  ForEachField(static_cast<const CommonConstants&>(tables.common),
               [this](const char* name, const auto& cell) {
                 places_[&cell] = Format("common.json, {0} = {1}", name, ValueText(cell));
               });
}

std::vector<std::string> AssetCheck::Run() {
  for (const auto rule : AssetRules::All()) rule(*this);
  return problems_;
}

std::string AssetCheck::PlaceOf(const void* cell) const {
  const auto found = places_.find(cell);
  return found == places_.end() ? "(a rule points at a copy of its cell)" : found->second;
}

void AssetCheck::Report(const std::string& place, std::string_view rule) {
  problems_.push_back(place + ": " + std::string(rule));
}

// The cell comes by reference because its address is the key. A copy would be reported without its
// place.
void AssetCheck::Within(const int& cell, int least, int most) {
  Require(cell, cell >= least && cell <= most, Format("must be from {0} to {1}", least, most));
}

void AssetCheck::OneOf(const int& cell, const std::set<int>& allowed) {
  Require(cell, allowed.contains(cell), "must be one of " + ValueText(allowed));
}

void AssetCheck::Text(const TextId& cell) {
  Require(cell, HasText(cell), "there is no such text");
}

void AssetCheck::TextOrNone(const TextId& cell) {
  if (cell != kNone) Text(cell);
}

}  // namespace gorvik
