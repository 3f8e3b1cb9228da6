#include "data/tables/string_tables.h"

#include "data/tables/row_search.h"

namespace gorvik {

const std::string& StringTables::StringTable::In(std::string_view country) const {
  if (country == "ko") return kor;
  if (country == "jp") return jp;
  if (country == "es") return es;
  if (country == "pt") return pt;
  if (country == "zh_hant") return zh_hant;
  if (country == "zh_hans") return zh_hans;
  if (country == "th") return th;
  if (country == "vi") return vi;
  if (country == "idn") return idn;
  if (country == "ru") return ru;
  if (country == "tr") return tr;
  if (country == "hi") return hi;
  if (country == "de") return de;
  return en;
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
