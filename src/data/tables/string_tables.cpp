/*
 * Finds a row of texts by id through an index map, then picks the text of one language by matching
 * its column name against the row's field names. SetDictionary must run after the rows change,
 * because the map stores positions in the list.
 */
#include "data/tables/string_tables.h"

#include <type_traits>

#include "data/tables/row_search.h"
#include "engine/languages.h"

namespace gorvik {

const std::string& StringTables::StringTable::In(std::string_view country) const {
  const std::string_view column = LanguageOf(country).column;
  const std::string* text = &en;
  ForEachField(*this, [&](std::string_view name, const auto& value) {
    // Drops the id at compile time; a pointer to string could not take its address.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
      if (name == column) text = &value;
    }
  });
  return *text;
}

void StringTables::SetDictionary() {
  indexes.clear();
  for (int index = 0; index < Count(liststringtableRow); ++index)
    indexes[liststringtableRow[index].id] = index;
}

const StringTables::StringTable* StringTables::ReturnToID(int id) const {
  const auto found = indexes.find(id);
  return found == indexes.end() ? nullptr : &liststringtableRow[found->second];
}

}  // namespace gorvik
