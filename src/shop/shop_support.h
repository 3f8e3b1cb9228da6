#pragma once

#include <string>

// What the shop and the gacha have in common.
namespace gorvik {

inline constexpr int kTooFewGemsText = 260012;

// Takes the diamonds, or tells the player that they are too few.
bool TryPayGems(int price);
// "25:01:01": the hours do not stop at a day.
std::string HoursMinutesSeconds(double seconds);

}  // namespace gorvik
