/*
 * Derives the view from the engine's current canvas size and the camera's node, zoom and pan.
 */
#include "engine/camera.h"

#include <cmath>

#include "engine/engine.h"

namespace gorvik {

Camera& Camera::main() {
  return Engine::current().camera();
}

float Camera::orthographicSize() const {
  return Engine::current().canvasSize().y / kCanvasUnitsPerWorldUnit / 2;
}

float Camera::Reach() const {
  // A canvas 1000 units wide, a pan of -100 and a zoom of 2 give (500 + 100) / 200 = 3.
  return (Engine::current().canvasSize().x / 2 + std::abs(pan.x)) / (kCanvasUnitsPerWorldUnit * zoom);
}

Affine Camera::WorldToCanvas() const {
  const Vec2 center = Engine::current().canvasSize() / 2;
  const float scale = kCanvasUnitsPerWorldUnit * zoom;
  return Affine::From(center + pan - node().position() * scale, 0, {scale, scale});
}

}  // namespace gorvik
