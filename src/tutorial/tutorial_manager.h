#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The guided tutorial.
// Not built yet.
class TutorialManager : public Component {
 public:
  void OnStart();
  void MissionCheck(int mission);
  void SetQuestFinger();
  void CallMetalCollectNextSequence() {}
  void CallMetalMagnetNextSequence() {}
  void CallCollectClosePopup() {}
  void UnSetFinger();
  void ActiveExposureUI(int id);
  void CallChallengeTutorial();
  void CallChallengeFail();
  void CallChallengeClear();

  int touchCount = 0;
  bool enableBtnCloser = false;
  bool onBtnLock = false;
  Node* swipeEffect_Collect = nullptr;
  Node* lockedPopup = nullptr;
  Node* bonusText = nullptr;
  Node* questClickEffect = nullptr;
  Node* touchStopper = nullptr;
};

}  // namespace gorvik
