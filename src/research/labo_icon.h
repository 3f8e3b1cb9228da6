#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "research/research_rules.h"

namespace gorvik {

// The frame round a research.
class Icon : public Component {
 public:
  // Without its outline the frame is gray.
  void SetOutLine(bool state) const { unableBox->SetActive(!state); }
  void SetColor(bool maximum) const { max->SetActive(maximum); }

  Node* unableBox = nullptr;
  Node* max = nullptr;
  Node* select = nullptr;
  Node* locked = nullptr;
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
