#include "ui/bouncing_image.h"

#include <algorithm>

#include "engine/engine.h"

namespace gorvik {
namespace {

constexpr Vec2 kMargin{100, 100};

}  // namespace

void BouncingImage::Update() {
  const Vec2 reach = Engine::current().canvasSize() / 2 - kMargin;
  const Vec2 wanted = node().anchoredPosition() + direction_ * (speed * kFrameTime);
  const Vec2 inside{std::clamp(wanted.x, -reach.x, reach.x), std::clamp(wanted.y, -reach.y, reach.y)};
  node().SetAnchoredPosition(inside);
  if (inside != wanted) Turn();
}

void BouncingImage::Turn() {
  direction_ = Direction(CosmeticRng().Range(0.0f, 360.0f));
}

}  // namespace gorvik
