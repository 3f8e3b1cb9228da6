/*
 * Turns the safe rectangle into anchors at Start: a left edge of 50 on a canvas 1000 wide becomes
 * 0.05.
 */
#include "engine/widgets/safe_area.h"

#include "engine/engine.h"

namespace gorvik {

void SafeArea::Start() {
  const Engine& engine = Engine::current();
  const Rect safe = engine.safeArea();
  const Vec2 screen = engine.canvasSize();
  Place place = node().place();
  place.anchorMin = {safe.min.x / screen.x, safe.min.y / screen.y};
  place.anchorMax = {safe.max.x / screen.x, safe.max.y / screen.y};
  node().SetPlace(place);
}

}  // namespace gorvik
