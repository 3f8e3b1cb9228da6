#pragma once

namespace gorvik {

struct Player;

// Edits a new record into one that is two bins into the tenth theme, with some of everything.
void LateGame(Player& player);
// The same, two bins into the theme at this index.
void LateGameIn(Player& player, int themeIndex);

void OwnEveryVehicle(Player& player);

// Owns the first so many buildings, all but the last at their top level, and the themes that they need.
void OwnBuildings(Player& player, int count);

}  // namespace gorvik
