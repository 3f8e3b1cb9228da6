#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The main screen's way into the challenge for the next bin.
class ChallengeButton : public Component {
 public:
  Button* myBtn = nullptr;
  Image* myImg = nullptr;
  Node* locked = nullptr;
  // The player level that the next bin asks for, on the lock.
  Text* lockedLevel = nullptr;
  Node* notice = nullptr;
  Text* myText = nullptr;
};

}  // namespace gorvik
