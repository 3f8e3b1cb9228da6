#include "data/data_manager.h"
#include "engine/languages.h"
#include "platform/ads.h"
#include "platform/platform.h"

namespace gorvik {

// A language that is named but not offered falls back to English; a code that names none follows the device.
std::string DataManager::CountryCode(const std::string& setting) {
  const Language* language = FindLanguage(setting);
  if (language == nullptr) return GetCountryCode();
  return std::string(language->selectable ? language->code : kLanguages.front().code);
}

std::string DataManager::GetCountryCode() {
  const Language& language = LanguageOf(Platform::current().device.language);
  return std::string(language.selectable ? language.code : kLanguages.front().code);
}

bool DataManager::IsEuropeanOrUKCountry() {
  return IsEuropeanRegion(Platform::current().device.region);
}

}  // namespace gorvik
