#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The side menu and its dots.
class BurgerMenu : public Component {
 public:
  void Start() override;

  void Open();
  void Exit();
  // Derives the dots from the attendance and the mail box.
  void CallNotice();

  // An "ad" dot invites a rewarded video.
  Node* mainNotice = nullptr;
  Node* mainAdNotice = nullptr;
  Node* dailyNotice = nullptr;
  Node* postNotice = nullptr;
  Node* dailyAdNotice = nullptr;
  Node* folder = nullptr;
  Button* myBtn = nullptr;
  // The look of `myBtn` while the tutorial keeps the menu shut.
  Node* locked = nullptr;
  Button* myEnableBtn = nullptr;
  // A tap beside the open menu closes it.
  Button* background = nullptr;
  Button* dailyBtn = nullptr;
  Button* postBtn = nullptr;
  Button* rankingBtn = nullptr;
  Button* optionBtn = nullptr;

 private:
  void Show(bool open);
};

}  // namespace gorvik
