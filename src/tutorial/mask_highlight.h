#pragma once

#include "engine/ui.h"

namespace gorvik {

// A spotlight: a dark layer with a clear window, which is the rectangle of this node.
class MaskHighlight : public Component {
 public:
  static constexpr float kFadeSeconds = 0.4f;

  void LateUpdate() override;

  // The window keeps to `target`, at `scale` times its size, so it stays right while a page slides in or the
  // screen is resized.
  void SetHighlight(Node& target, float scale);
  void SetWindow(const Rect& window);
  // Empty for the plain dim.
  Rect Window() const;

  // Each of these ends the fade that is under way.
  void Show();
  void Hide();
  void FadeIn(float delay = 0);
  void FadeOut(float delay = 0);
  // Fades out, and in again on another target.
  void MoveTo(Node& target, float scale);

  CanvasGroup* background = nullptr;
  // The window, for as long as a tap on it is wanted.
  Button* myBtn = nullptr;

 private:
  Tween Fade(float alpha, float delay);

  Ref<Node> target_;
  float scale_ = 1;
  Tween fade_;
};

}  // namespace gorvik
