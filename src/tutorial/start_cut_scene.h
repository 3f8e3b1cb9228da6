#pragma once

#include <vector>

#include "engine/ui.h"

namespace gorvik {

// The opening: a few pictures, turned by taps, that lead into the tutorial.
class StartCutScene : public Component {
 public:
  void Start() override;

  // The whole screen.
  Button* nextBtn = nullptr;
  // All but the first are hidden.
  std::vector<Node*> pages;
  CanvasGroup* myAlpha = nullptr;

 private:
  void TurnPage();
  void HoldPage();
  void Finish();

  size_t page_ = 0;
};

}  // namespace gorvik
