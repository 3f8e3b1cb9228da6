#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "research/research_rules.h"

namespace gorvik {

// A research with its level, in the tree or on the selection panel.
class LaboIcon : public Component {
 public:
  // The entries of `box`.
  enum Frame { kMetalFrame, kChewFrame, kMaximumFrame, kLockedFrame };

  void Draw(const research::Research& row) const;
  // For an icon of the tree: draws its research with the marks and animations that only the tree has.
  void UpdateIcon() const;

  std::vector<Node*> box;
  Image* icon = nullptr;
  Image* fill = nullptr;
  Text* mycount = nullptr;
  Node* locked = nullptr;

  // The rest is for the tree.
  int id = 0;
  Button* myBtn = nullptr;
  // Knows "open" and "fin".
  Animator* myAnim = nullptr;
  Node* select = nullptr;
  Node* notice = nullptr;
  Node* timeNotice = nullptr;

 private:
  void PlayWhatIsNew(const research::Research& row) const;
};

}  // namespace gorvik
