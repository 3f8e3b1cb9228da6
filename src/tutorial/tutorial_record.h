#pragma once

#include "engine/ui.h"

namespace gorvik {

// The guide behind the question buttons of the best-sale badge.
class TutorialRecord : public Component {
 public:
  void Start() override { SetPopup(); }

  void OnPageRecord();
  void ExitPageRecord() const;

  // Opens the guide even after the badge has lost its question buttons.
  Button* guideBtn = nullptr;
  Button* nextBtn = nullptr;
  Button* stopViewBtn = nullptr;
  Node* popup = nullptr;
  // Says where the guide is to be found from now on.
  Node* guidePointer = nullptr;

 private:
  void SetPopup();
  void StopAction();
  void HideStoppedButtons() const;
};

}  // namespace gorvik
