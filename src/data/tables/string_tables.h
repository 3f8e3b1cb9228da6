#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/fields.h"

namespace gorvik {

struct StringTables {
  struct StringTable {
    FIELD(int, id);
    // A column for each language of kLanguages, named as its row says.
    FIELD(std::string, kor);
    FIELD(std::string, en);
    FIELD(std::string, jp);
    FIELD(std::string, es);
    FIELD(std::string, pt);
    FIELD(std::string, zh_hant);
    FIELD(std::string, zh_hans);
    FIELD(std::string, th);
    FIELD(std::string, vi);
    FIELD(std::string, idn);
    FIELD(std::string, ru);
    FIELD(std::string, tr);
    FIELD(std::string, hi);
    FIELD(std::string, de);

    // The text for a language code; English for a code without a row.
    const std::string& In(std::string_view country) const;
  };

  FIELD(std::vector<StringTable>, liststringtableRow);

  // Row indexes by id. The last row with an id wins.
  std::unordered_map<int, int> indexes;
  void SetDictionary();

  const StringTable* ReturnToID(int id) const;
};

}  // namespace gorvik
