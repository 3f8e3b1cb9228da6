#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The danger zone at the top of the ball container. A play ends when it has not been empty for too long.
class SuikaOutLine : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  // The time limit and what is left of it, in seconds.
  float timer = 2;
  float realTimer = 0;
  // The balls inside.
  int count = 0;

  Image* deadLine = nullptr;
  Node* redSign = nullptr;
  Text* countDown = nullptr;
  Animator* countDownAnim = nullptr;

 private:
  // 0 hides the warning.
  void ShowSecondsLeft(int seconds);

  int shownSeconds_ = 0;
};

}  // namespace gorvik
