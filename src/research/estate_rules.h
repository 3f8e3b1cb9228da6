#pragma once

#include "data/tables/research_tables.h"

// What the real-estate page, its rows and its milestones all ask about a building.
namespace gorvik {

using Building = Buildings::Building;

// The building's entry in the record. It is 0 when the building is new.
int& LevelOf(const Building& building);
bool IsAtTopLevel(const Building& building);
bool IsOwned(const Building& building);
// Buildings are taken in table order.
bool IsPreviousOwned(const Building& building);

// What one cycle pays at the building's level, or at the one after it.
double ReturnChew(const Building& building, bool next);

// The lower the building, the closer the view comes.
float ReturnViewScale(int heightRate);

}  // namespace gorvik
