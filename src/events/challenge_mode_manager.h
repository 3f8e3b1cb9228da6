#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The timed challenge that unlocks the next bin.
// Not built yet.
class ChallengeModeManager : public Component {
 public:
  void ChallengeSet(int binID);

  bool onMission = false;
  bool onTimer = false;
  bool onBtn = false;
  Node* giveupPage = nullptr;
};

}  // namespace gorvik
