#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The best-sale badge beside the sell button.
class BonusRecordChecker : public Component {
 public:
  CanvasGroup* myAlpha = nullptr;
  Text* recordText = nullptr;
  Animator* myAnim = nullptr;
  Button* normalQuestionBtn = nullptr;
  Button* newRecordQuestionBtn = nullptr;
};

}  // namespace gorvik
