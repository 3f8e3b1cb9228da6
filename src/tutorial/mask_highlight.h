#pragma once

#include "engine/ui.h"

namespace gorvik {

// The spotlight: a dark layer with a clear window, which is the rectangle of this node. The window keeps to
// its target, so it stays right while a page slides in or the screen is resized.
class MaskHighlight : public Component {
 public:
  static constexpr float kFadeSeconds = 0.4f;

  void LateUpdate() override;

  // Fades the dark in, and takes the window to `target`, at `scale` times its size.
  void SetHighlight(Node& target, float scale);
  // Fades the dark in, and shuts the window.
  void SetPlainDim();
  void FadeOut();
  void Hide();

  // Where the window is or is going; empty when there is none.
  Rect Goal() const;

  CanvasGroup* background = nullptr;
  // The window, for as long as a tap on it is wanted.
  Button* myBtn = nullptr;

 private:
  void BeginChange();

  Ref<Node> target_;
  float scale_ = 1;
  Rect from_;
  float progress_ = 1;
  Tween fade_;
};

}  // namespace gorvik
