#pragma once

namespace gorvik {

struct Player;

// Edits a new record into one that is two bins into the tenth theme, with some of everything.
void LateGame(Player& player);

void OwnEveryVehicle(Player& player);

// Owns the first so many buildings, all but the last at their top level, and the themes that they need.
void OwnBuildings(Player& player, int count);

}  // namespace gorvik
