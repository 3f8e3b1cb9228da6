/*
 * Finds vehicles and skills by id with a linear search; an index lookup gives kNone on a miss, a
 * row lookup null.
 */
#include "data/tables/upgrade_tables.h"

#include "data/tables/row_search.h"

namespace gorvik {

int Vehicles::ReturnIndex(int id) const {
  return FindIndex(listvehicleRow, &Vehicle::id, id);
}

const Vehicles::Vehicle* Vehicles::ReturnToID(int id) const {
  return FindRow(listvehicleRow, &Vehicle::id, id);
}

int Skills::ReturnIndex(int id) const {
  return FindIndex(listskillRow, &Skill::id, id);
}

}  // namespace gorvik
