#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The options page.
// Not built yet.
class OptionManager : public Component {
 public:
  void SetPage(int page);
  void SetSound();
  // Redraws the line with the player id.
  void ShowPlayerID();
  void OpenPopup();
  void CloseGDPR();
};

}  // namespace gorvik
