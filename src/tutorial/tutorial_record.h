#pragma once

#include "engine/ui.h"

namespace gorvik {

// The guide behind the question buttons of the best-sale badge.
class TutorialRecord : public Component {
 public:
  void Start() override { SetPopup(); }

  void OnPageRecord();
  void ExitPageRecord() const;

  // On the vehicle page, where it stays after the guide has been stopped.
  Button* guideBtn = nullptr;
  Button* nextBtn = nullptr;
  Button* stopViewBtn = nullptr;
  Node* popup = nullptr;
  // Points at the tab that has the records and `guideBtn`.
  Node* guidePointer = nullptr;

 private:
  void SetPopup();
  void StopAction();
  void HideStoppedButtons() const;
};

}  // namespace gorvik
