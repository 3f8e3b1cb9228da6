#include <algorithm>
#include <array>
#include <string_view>

#include "data/data_manager.h"
#include "platform/ads.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

// In the order of CountrySet.
constexpr std::array<std::string_view, 13> kCountrySetNames = {
    "none", "en", "ko", "jp", "zh_hant", "zh_hans", "es", "pt", "th", "vi", "idn", "tr", "de"};

}  // namespace

CountrySet ParseCountrySet(std::string_view name) {
  const auto* found = std::ranges::find(kCountrySetNames, name);
  return found == kCountrySetNames.end() ? CountrySet::none
                                         : static_cast<CountrySet>(found - kCountrySetNames.begin());
}

std::string DataManager::CountryCode(CountrySet setting) {
  if (setting == CountrySet::none) return GetCountryCode();
  // These two have texts but are not offered.
  if (setting == CountrySet::th || setting == CountrySet::tr) return "en";
  return std::string(kCountrySetNames.at(static_cast<size_t>(setting)));
}

std::string DataManager::GetCountryCode() {
  switch (Platform::current().device.language) {
    case SystemLanguage::German: return "de";
    case SystemLanguage::Indonesian: return "idn";
    case SystemLanguage::Japanese: return "jp";
    case SystemLanguage::Korean: return "ko";
    case SystemLanguage::Portuguese: return "pt";
    case SystemLanguage::Spanish: return "es";
    case SystemLanguage::Vietnamese: return "vi";
    case SystemLanguage::ChineseSimplified: return "zh_hans";
    case SystemLanguage::ChineseTraditional: return "zh_hant";
    default: return "en";
  }
}

bool DataManager::IsEuropeanOrUKCountry() {
  return IsEuropeanRegion(Platform::current().device.region);
}

}  // namespace gorvik
