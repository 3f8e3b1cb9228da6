#pragma once

#include <vector>

#include "dev/autoplay/outlook.h"

namespace gorvik::autoplay {

// One step up from some holdings.
struct Purchase {
  double price = 0;
  Holdings outcome;
};

std::vector<Purchase> PurchasesFrom(const Holdings& holdings, const Habits& habits);

// What the coins in hand should be turned into. Whatever gains most for its price comes first, and is saved
// up for if need be; a trifle is bought regardless.
Holdings PlanShopping(const Habits& habits);

}  // namespace gorvik::autoplay
