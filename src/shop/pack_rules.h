#pragma once

#include <optional>
#include <string_view>

#include "data/tables/shop_tables.h"

namespace gorvik {

// Values of a package's `buy_type`. Any other kind can be bought again, up to its limit.
inline constexpr int kFreeDailyPack = 1;
inline constexpr int kOneOffPack = 2;
// Values of its `hot_mark`.
inline constexpr int kHotMark = 1;
inline constexpr int kNewMark = 2;

// The key of an event completes the product id of its pack.
inline constexpr std::string_view kEventPackPrefix = "gorvik_event_";

// In diamonds, from the settings. A pack without a price is not for sale.
std::optional<int> PackPrice(const PackageRow& row);
int TimesBought(const Shops::Shop& row);
// It has a price, and its purchase limit is not reached.
bool IsOnSale(const Shops::Shop& row);

}  // namespace gorvik
