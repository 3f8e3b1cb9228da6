/*
 * Finds missions and endings by id, giving null on a miss, while levels and steps are taken by
 * position and land on the nearest row.
 */
#include "data/tables/progression_tables.h"

#include <algorithm>

#include "data/tables/row_search.h"

namespace gorvik {

const Missions::Mission* Missions::ReturnMissionFromOrder(int order) const {
  return FindRow(listmissionRow, &Mission::id, order);
}

const Exps::Exp& Exps::ReturnToID(int id) const {
  // Level 1 is row 0. Raising the id to at least 1 before subtracting also keeps the lowest int
  // from overflowing.
  return NearestRow(listexpRow, std::max(id, 1) - 1);
}

const Tutorials::Tutorial& Tutorials::ReturnToId(int id) const {
  return NearestRow(listtutorialRow, std::max(id, 1) - 1);
}

const Endings::Ending* Endings::ReturnEnding(int id) const {
  return FindRow(listendingRow, &Ending::id, id);
}

void Cheats::SetCheat() {
  // The amounts go by row position, not by key, so reordering the rows changes which cheat gets
  // which value.
  const auto amount = [this](int index) {
    return index < Count(listcheatRow) ? listcheatRow[index].value : 0;
  };
  cheat_coin = amount(0);
  cheat_metal = amount(1);
  cheat_chew = amount(2);
  cheat_dia = amount(3);
}

}  // namespace gorvik
