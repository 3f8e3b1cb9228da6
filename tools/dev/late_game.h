#pragma once

namespace gorvik {

struct Player;

// Edits a new record into one that is two bins into the tenth theme, with some of everything.
void LateGame(Player& player);

}  // namespace gorvik
