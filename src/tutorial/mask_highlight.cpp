/*
 * Places the clear window and fades the dark layer around it. While a target is set, LateUpdate
 * keeps fitting the node to it; all fades share fade_, so a new one replaces the last.
 */
#include "tutorial/mask_highlight.h"

#include "engine/engine.h"

namespace gorvik {
namespace {

// Room for the window's rim at the edges of the screen.
constexpr float kScreenMargin = 5;

}  // namespace

void MaskHighlight::LateUpdate() {
  if (!target_) return;
  const Rect window = Window();
  node().SetSize(window.Size());
  node().SetPosition(window.Center());
}

void MaskHighlight::SetHighlight(Node& target, float scale) {
  target_ = &target;
  scale_ = scale;
}

void MaskHighlight::SetWindow(const Rect& window) {
  // Without this, LateUpdate would move the window back to the old target.
  target_ = nullptr;
  node().SetSize(window.Size());
  node().SetPosition(window.Center());
}

Rect MaskHighlight::Window() const {
  if (!target_) return node().WorldRect();
  const Rect area = target_->WorldRect();
  const Rect screen{{kScreenMargin, kScreenMargin},
                    Engine::current().canvasSize() - Vec2{kScreenMargin, kScreenMargin}};
  // Scaled about its centre, then clipped: a span from 0 to 100 at scale 1.5 becomes -25 to 125,
  // and 5 to 125 on a wide screen.
  return Rect::Around(area.Center(), area.Size() * scale_).Intersection(screen);
}

void MaskHighlight::Show() {
  fade_.Kill();
  background->alpha = 1;
  SetActive(true);
}

void MaskHighlight::Hide() {
  fade_.Kill();
  SetActive(false);
}

void MaskHighlight::FadeIn(float delay) {
  background->alpha = 0;
  SetActive(true);
  Fade(1, delay);
}

void MaskHighlight::FadeOut(float delay) {
  Fade(0, delay).OnComplete([this] { SetActive(false); });
}

void MaskHighlight::MoveTo(Node& target, float scale) {
  // The target is captured by reference and must outlive the fade.
  Fade(0, 0).OnComplete([this, &target, scale] {
    SetHighlight(target, scale);
    FadeIn();
  });
}

Tween MaskHighlight::Fade(float alpha, float delay) {
  fade_.Kill();
  fade_ = tween::Fade(*background, alpha, kFadeSeconds).SetEase(Ease::Linear).SetDelay(delay);
  return fade_;
}

}  // namespace gorvik
