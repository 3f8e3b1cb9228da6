#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// One offer of a reward-video page.
class RewardButton : public Component {
 public:
  Button* myBtn = nullptr;
  Text* btnTitle = nullptr;
  Image* icon = nullptr;
  Image* background = nullptr;
  // The offer's name, and the line that says what it gives.
  Text* myDoc = nullptr;
  Text* title = nullptr;
  // How many pieces a gift holds.
  Text* countText = nullptr;
  Text* dailyCount = nullptr;

  // These lie over the button: while the boost runs, when today's videos are used up, when it is owned.
  Node* activatePanel = nullptr;
  Text* countDown = nullptr;
  Image* timeGauge = nullptr;
  Node* unActiveBtn = nullptr;
  Node* autoSign = nullptr;
  // The tutorial's mark on an offer that needs no video.
  Node* freeSign = nullptr;

  // The cover and the padlock of an offer that comes only with a pack.
  Node* unable = nullptr;
  Node* locked = nullptr;
  Text* lockedText = nullptr;
};

}  // namespace gorvik
