/*
 * Draws one row of the research tree and the connectors between two rows. A pair of slots is
 * looked up as a kind of connector, and the kind is the index of the nodes to show. Connectors and
 * highlights are only switched on here.
 */
#include "research/labo_line.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "research/labo_icon.h"

namespace gorvik {

void LaboLine::UpdateAllSlots(int row) const {
  for (int index = 0; index < Count(mySlots); ++index) {
    const LaboSlot& slot = *mySlots[index];
    const int id = Data().techtree.listtechtreeRow.at(row).ReturnResearchToJoint(index);
    slot.SetActive(id > 0);
    if (id <= 0) continue;
    slot.head->SetActive(!isHead);
    slot.tail->SetActive(!isTail.at(index));
    slot.myIcon->UpdateIcon(id);
  }
}

TechLiner::line TechLiner::ReturnLineEnum(int now, int next) {
  // Sorting drops the direction: 2 to 0 becomes {0, 2}, index 4, line_13. A pair that is not in
  // the table, such as {2, 2}, yields 8, which is none, so kEnds must keep the enum's order.
  const std::array ends{std::min(now, next), std::max(now, next)};
  return static_cast<line>(std::ranges::find(kEnds, ends) - kEnds.begin());
}

void TechLiner::SetLine(const std::vector<research::Joint>& joints) const {
  for (const auto [from, to] : joints) {
    const line kind = ReturnLineEnum(from, to);
    if (kind == line::none) continue;
    const auto index = static_cast<size_t>(kind);
    lines.at(index)->SetActive(true);
    for (Node* arrow : {arrows[index], highlightArrows[index]}) arrow->SetRotation(from < to ? 0 : 180);
  }
}

void TechLiner::SetHLine(line kind) const {
  if (kind != line::none) highlightLines.at(static_cast<size_t>(kind))->SetActive(true);
}

}  // namespace gorvik
