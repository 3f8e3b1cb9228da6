#pragma once

#include <array>
#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "research/research_rules.h"

namespace gorvik {

// The frame round a research: a circle, or a hexagon.
class Icon : public Component {
 public:
  enum class Type { circle, hexagon };

  // A circle's outline is white, or dull without it; a hexagon has no outline to change.
  void SetOutLine(bool state) const;
  // At the maximum a hexagon shows its mark, and a circle takes its second colour.
  void SetColor(bool type) const;

  Type type = Type::circle;
  Image* defaultBox = nullptr;
  // A circle's.
  Image* boxLine = nullptr;
  // A hexagon's.
  Node* max = nullptr;
  Node* select = nullptr;
  Node* locked = nullptr;
  // The circle's colour below the maximum, and at it.
  std::array<Color, 2> colors;
  Color lineUnalbeColor;
};

// A research with its level, in the tree or on the selection panel.
class LaboIcon : public Component {
 public:
  // Yields the frame that it shows.
  const Icon& Draw(const research::Research& row) const;
  // For an icon of the tree: draws a research with the marks and animations that only the tree has.
  void UpdateIcon(int researchId);

  // The frame of the researches paid in metal, and that of the others.
  std::vector<Icon*> box;
  Image* icon = nullptr;
  Image* fill = nullptr;
  Text* mycount = nullptr;

  // The rest is for the tree.
  int id = 0;
  Button* myBtn = nullptr;
  // Knows "open" and "fin".
  Animator* myAnim = nullptr;
  Node* notice = nullptr;
  Node* timeNotice = nullptr;

 private:
  void PlayWhatIsNew(const research::Research& row) const;
};

}  // namespace gorvik
