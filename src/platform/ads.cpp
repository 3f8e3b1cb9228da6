/*
 * Looks a region code up in a fixed list by exact match, so "DE" is found, while "de", "UK"
 * (listed as "GB") and an empty region are not.
 */
#include "platform/ads.h"

#include <algorithm>
#include <string_view>

namespace gorvik {

bool IsEuropeanRegion(const std::string& region) {
  constexpr std::string_view kRegions[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI",
                                           "FR", "DE", "GR", "HU", "IS", "IE", "IT", "LV", "LI",
                                           "LT", "LU", "MT", "NL", "MK", "NO", "PL", "PT", "RO",
                                           "RS", "SK", "SI", "ES", "SE", "CH", "GB", "VA"};
  return std::ranges::find(kRegions, region) != std::end(kRegions);
}

}  // namespace gorvik
