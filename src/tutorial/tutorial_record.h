#pragma once

#include "engine/ui.h"

namespace gorvik {

// The guide behind the question buttons of the best-sale badge.
class TutorialRecord : public Component {
 public:
  void Start() override { SetPopup(); }

  void OnPageRecord();
  void ExitPageRecord() const;

  Button* nextBtn = nullptr;
  Button* stopViewBtn = nullptr;
  Node* popup = nullptr;
  // Points at the tab that has the records, and a guide of its own to them.
  Node* guidePointer = nullptr;

 private:
  void SetPopup();
  void StopAction();
  void HideStoppedButtons() const;
};

}  // namespace gorvik
