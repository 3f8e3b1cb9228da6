#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The guardian's speech bubble over the metal-collect board.
class SpeechBox : public Component {
 public:
  // Shows the line for two seconds, in place of any other.
  void OnBox(int textId);

  void OnDisable() override;

  bool onBox = false;
  // Knows "open" and "hide".
  Animator* myAnim = nullptr;
  Text* myText = nullptr;
  Node* body = nullptr;

 private:
  SequenceHandle show_;
};

}  // namespace gorvik
