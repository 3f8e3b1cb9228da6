#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "research/research_rules.h"

namespace gorvik {

class LaboIcon;

// A place in a row of the tree: a research, with a piece of pipe up to the strip above and one down.
class LaboSlot : public Component {
 public:
  LaboIcon* myIcon = nullptr;
  Node* head = nullptr;
  Node* headHighlight = nullptr;
  Node* tail = nullptr;
  Node* tailHighlight = nullptr;
};

// A row of the research tree.
class LaboLine : public Component {
 public:
  static constexpr const char* kPoolKey = "LaboLine";

  void UpdateAllSlots(int row) const;

  std::vector<LaboSlot*> mySlots;
  // Nothing leads into this row.
  bool isHead = false;
  // By slot: nothing leads on from it.
  std::array<bool, Techtrees::Techtree::kSlotCount> isTail{true, true, true, true, true};
};

// The strip between two rows, which joins the tails of the one to the heads of the other.
class TechLiner : public Component {
 public:
  // A tail and a head in the same slot meet without a connector.
  enum class line { line_1, line_2, line_3, line_4, line_13, line_14, line_25, line_35, none };

  static constexpr const char* kPoolKey = "TechLiner";
  // By kind: the slots at its left and its right end.
  static constexpr auto kEnds =
      std::to_array<std::array<int, 2>>({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 2}, {0, 3}, {1, 4}, {2, 4}});

  static line ReturnLineEnum(int now, int next);

  void SetLine(const std::vector<research::Joint>& joints) const;
  void SetHLine(line kind) const;

  // By kind.
  std::vector<Node*> lines;
  std::vector<Node*> highlightLines;
  // By kind, on the line and on its highlight. Each points to the right until it is turned round.
  std::vector<Node*> arrows;
  std::vector<Node*> highlightArrows;
};

}  // namespace gorvik
