#include "tutorial/mask_highlight.h"

#include <algorithm>

#include "engine/ease.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

// Room for the window's rim at the edges of the screen.
constexpr float kScreenMargin = 5;

}  // namespace

void MaskHighlight::SetHighlight(Node& target, float scale) {
  const bool wasDark = activeSelf();
  target_ = &target;
  scale_ = scale;
  BeginChange();
  if (!wasDark) {
    progress_ = 1;
  } else if (from_.IsEmpty()) {
    from_ = Rect::Around(Goal().Center(), {});
  }
}

void MaskHighlight::SetPlainDim() {
  if (!activeSelf()) node().SetSize({});
  target_ = nullptr;
  BeginChange();
}

void MaskHighlight::BeginChange() {
  from_ = node().WorldRect();
  progress_ = 0;
  if (!activeSelf()) background->alpha = 0;
  SetActive(true);
  fade_.Kill();
  fade_ = tween::Fade(*background, 1, kFadeSeconds).SetEase(Ease::Linear);
}

void MaskHighlight::FadeOut() {
  fade_.Kill();
  fade_ = tween::Fade(*background, 0, kFadeSeconds).SetEase(Ease::Linear).OnComplete([this] { Hide(); });
}

void MaskHighlight::Hide() {
  fade_.Kill();
  target_ = nullptr;
  SetActive(false);
}

Rect MaskHighlight::Goal() const {
  if (!target_) return Rect::Around(from_.Center(), {});
  const Rect area = target_->WorldRect();
  const Rect screen{{kScreenMargin, kScreenMargin},
                    Engine::current().canvasSize() - Vec2{kScreenMargin, kScreenMargin}};
  return Rect::Around(area.Center(), area.Size() * scale_).Intersection(screen);
}

void MaskHighlight::LateUpdate() {
  progress_ = std::min(1.0f, progress_ + kFrameTime / kFadeSeconds);
  const float eased = Eased(Ease::OutCubic, progress_);
  const Rect goal = Goal();
  node().SetSize(Lerp(from_.Size(), goal.Size(), eased));
  node().SetPosition(Lerp(from_.Center(), goal.Center(), eased));
}

}  // namespace gorvik
