#pragma once

namespace gorvik {

// Takes the diamonds, or tells the player that they are too few.
bool TryPayGems(int price);

}  // namespace gorvik
