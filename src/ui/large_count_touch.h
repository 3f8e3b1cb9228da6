#pragma once

#include <string>
#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// One choice of the quantity selector.
class LargeCountButton : public Component {
 public:
  Button* myBtn = nullptr;
  Text* myText = nullptr;
  // Marks the chosen quantity.
  Node* activeBtn = nullptr;
};

// Chooses how many levels a tap buys. Several pages have one, and all show the same choice.
class LargeCountTouch : public Component {
 public:
  void Start() override;

  void UpdateNowCount();
  void SubMenuOpener();
  void SubMenuClose();
  static std::string ReturnSizeText(int mode);

  Text* nowCountText = nullptr;
  Button* mainButton = nullptr;
  // By quantity mode.
  std::vector<LargeCountButton*> btns;
  // Slides sideways between these two anchored positions.
  Node* subMenuBody = nullptr;
  float openPos = 0;
  float closePos = 520;
  bool nowPos = false;

 private:
  void SetButtons();
  static void SetNowCount(int mode);
};

}  // namespace gorvik
