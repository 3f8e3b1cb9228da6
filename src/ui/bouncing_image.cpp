#include "ui/bouncing_image.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace gorvik {
namespace {

constexpr Vec2 kMargin{200, 200};
// Shorter than this, a drawn direction is none.
constexpr float kShortest = 0.00001f;

}  // namespace

void BouncingImage::Update() {
  // The window may be resized while the image shows.
  canvasSize = canvas->size() - kMargin;
  const Vec2 reach = canvasSize / 2;
  const Vec2 wanted = node().anchoredPosition() + direction * (speed * kFrameTime);
  const Vec2 inside{std::clamp(wanted.x, -reach.x, reach.x), std::clamp(wanted.y, -reach.y, reach.y)};
  node().SetAnchoredPosition(inside);
  if (std::abs(inside.x) >= reach.x || std::abs(inside.y) >= reach.y) Turn();
}

// A fresh draw rather than a reflection, so that the image may stay on the edge for another frame.
void BouncingImage::Turn() {
  Random& random = CosmeticRng();
  const Vec2 drawn{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  const float length = drawn.Length();
  direction = length < kShortest ? Vec2{} : drawn / length;
}

}  // namespace gorvik
