#pragma once

#include "data/player.h"
#include "data/tables.h"

namespace gorvik {

// Removes or replaces the ids, row indexes and levels that do not fit the tables, so that the game can use
// them as indexes unchecked. The lists kept per row must already be as long as their tables.
void RepairRecord(Player& player, const Tables& tables);

}  // namespace gorvik
