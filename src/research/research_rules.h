#pragma once

#include <string>
#include <vector>

#include "data/tables/research_tables.h"

// What the lab knows about a research, without a screen.
namespace gorvik::research {

using Research = Researchs::Research;

int Level(const Research& row);
bool IsMaximum(const Research& row);

// A research of one row of the tree leads into one of the next. Slots are counted from 0.
struct Joint {
  int from;
  int to;
};

// The joints between this row and the one below it.
std::vector<Joint> ReturnToLine(int row);
// Every research that leads into it is at its last level.
bool ReturnUnlockedIcon(const Research& row);

bool CanPay(const Research& row);
// It is open, has a level left and can be paid for, and no other research runs.
bool CanStart(const Research& row);
// The seconds that its next level takes at the lab's present speed.
double Duration(const Research& row);

// The effect as a bare number in the unit of the row's symbol, and the same with its sign and unit: "+15%".
std::string ValueNumber(const Research& row, bool nextLevel);
std::string ValueText(const Research& row, bool nextLevel);
// "(2/5)", or "(2)" for a research without an end.
std::string LevelText(const Research& row);

}  // namespace gorvik::research
