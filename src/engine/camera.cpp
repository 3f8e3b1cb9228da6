#include "engine/camera.h"

#include "engine/engine.h"

namespace gorvik {

Camera& Camera::main() {
  return Engine::current().camera();
}

float Camera::orthographicSize() const {
  return Engine::current().canvasSize().y / kCanvasUnitsPerWorldUnit / 2;
}

Affine Camera::WorldToCanvas() const {
  const Vec2 center = Engine::current().canvasSize() / 2;
  return Affine::From(center - node().position() * kCanvasUnitsPerWorldUnit, 0,
                      {kCanvasUnitsPerWorldUnit, kCanvasUnitsPerWorldUnit});
}

}  // namespace gorvik
