#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class RewardButton;

// A page of offers that pay for watching a video.
// Not built yet.
class RewardVideoManager : public Component {
 public:
  void OpenPage();
  void ExitPage();
  void UpdateContent();

  std::vector<RewardButton*> rvBtns;
  Button* exitBtn = nullptr;
};

}  // namespace gorvik
