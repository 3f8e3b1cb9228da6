/*
 * Searches kLanguages row by row and hands out pointers and references into that constant table,
 * so a result stays valid for the whole run.
 */
#include "engine/languages.h"

#include <algorithm>

namespace gorvik {

const Language* FindLanguage(std::string_view code) {
  const auto* found = std::ranges::find(kLanguages, code, &Language::code);
  return found != kLanguages.end() ? found : nullptr;
}

const Language& LanguageOf(std::string_view code) {
  const Language* found = FindLanguage(code);
  return found != nullptr ? *found : kLanguages.front();
}

const Language* LanguageOfLocale(std::string_view isoCode, std::string_view variant) {
  const bool traditional = variant == "HANT" || variant == "TW" || variant == "HK" || variant == "MO";
  // Unused isoCodes slots are empty strings, so an empty code would otherwise match English.
  if (isoCode.empty()) return nullptr;
  // The zh_hant row lists no ISO code, so the search below can't find it.
  if (isoCode == "zh" && traditional) return FindLanguage("zh_hant");
  const auto* found = std::ranges::find_if(kLanguages, [&](const Language& language) {
    return std::ranges::count(language.isoCodes, isoCode) > 0;
  });
  return found != kLanguages.end() ? found : nullptr;
}

}  // namespace gorvik
