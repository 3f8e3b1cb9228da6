#pragma once

// What the shop and the gacha have in common.
namespace gorvik {

inline constexpr int kTooFewGemsText = 260012;

// Takes the diamonds, or tells the player that they are too few.
bool TryPayGems(int price);

}  // namespace gorvik
