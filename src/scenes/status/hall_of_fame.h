#pragma once

namespace gorvik {

class BottomMenuPage;
class Node;

// Fills `list` with the ranking rows of `page`: the player's heaviest load, and three old records to beat.
void BuildHallOfFame(Node& list, BottomMenuPage& page);

}  // namespace gorvik
