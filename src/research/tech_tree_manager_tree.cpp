/*
 * Builds the research tree from pooled pieces and refreshes it. SetTechTree lays rows and strips
 * by turns under one parent and marks the slots that lead on. UpdateTechTrees draws the researches
 * and lights the paths already taken. IconOf searches by the ids that this drawing sets, so
 * ScrollToLastResearch needs a drawn tree.
 */
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/tables/row_search.h"
#include "engine/bind.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "research/labo_icon.h"
#include "research/labo_line.h"
#include "research/tech_tree_manager.h"

namespace gorvik {
namespace {

template <class Piece>
Piece& Append(Node& parent) {
  auto& piece = PoolManager::inst->GetPoolItem<Piece>(Piece::kPoolKey);
  piece.node().SetParent(parent);
  piece.SetActive(true);
  return piece;
}

}  // namespace

void TechTreeManager::SetTechTree() {
  const int rows = Count(Data().techtree.listtechtreeRow);
  for (int row = 0; row < rows; ++row) {
    LaboLine& line = BIND_NEXT(*this, lines, Append<LaboLine>(*contentsParents));
    line.isHead = row == 0;
    // The last row has none below it to join, so it gets no strip and its slots stay marked as
    // tails. Three rows give row, strip, row, strip, row.
    if (row + 1 == rows) break;
    const std::vector<research::Joint> joints = research::ReturnToLine(row);
    for (const research::Joint& joint : joints) line.isTail.at(joint.from) = false;
    BIND_NEXT(*this, middleLines, Append<TechLiner>(*contentsParents)).SetLine(joints);
  }
  contentsParents->Get<LayoutGroup>().Rebuild();
}

void TechTreeManager::UpdateTechTrees() const {
  for (int row = 0; row < Count(lines); ++row) lines[row]->UpdateAllSlots(row);
  UpdateLines();
}

void TechTreeManager::UpdateLines() const {
  for (int row = 0; row < Count(middleLines); ++row) {
    const Techtrees::Techtree& below = Data().techtree.listtechtreeRow[row + 1];
    for (const auto [from, to] : research::ReturnToLine(row)) {
      // A joint lights up once the research it leads into has a level. Nothing here turns it off
      // again.
      if (research::Level(Data().research.ReturnToId(below.ReturnResearchToJoint(to))) <= 0) continue;
      lines[row]->mySlots[from]->tailHighlight->SetActive(true);
      middleLines[row]->SetHLine(TechLiner::ReturnLineEnum(from, to));
      lines[row + 1]->mySlots[to]->headHighlight->SetActive(true);
    }
  }
}

LaboIcon* TechTreeManager::IconOf(int researchId) const {
  for (const LaboLine* line : lines) {
    for (const LaboSlot* slot : line->mySlots) {
      // Empty slots are hidden, and their icons are not updated, so their ids must not count as a
      // match.
      if (slot->activeSelf() && slot->myIcon->id == researchId) return slot->myIcon;
    }
  }
  return nullptr;
}

void TechTreeManager::ScrollToLastResearch() const {
  scroll->SetVerticalPosition(1);
  // Without a matching icon the view stays at the position set above.
  if (const LaboIcon* last = IconOf(Platform::current().preferences.GetInt(kLastResearchKey))) {
    scroll->CenterOn(last->node());
  }
}

}  // namespace gorvik
