#include <algorithm>

#include "engine/engine.h"
#include "scenes/field/field.h"
#include "scenes/main/layout.h"

namespace gorvik::field {
namespace {

constexpr float kLiftedButtonScale = 0.8f;
// Left free below the bin's floor and above its rim.
constexpr float kFootroom = 8;
constexpr float kHeadroom = 26;
constexpr float kSmallestZoom = 0.6f;
// At the smallest zoom the bin stands this far to the right, clear of the mission panel.
constexpr float kSideStep = 150;

// An open bottom page lifts the sell button in front of the load. The button then shrinks, and on a screen
// too short for both the camera steps back until the whole bin shows between it and the top bar.
class Framing : public Component {
 public:
  explicit Framing(const Hud& hud)
      : skillBar_(hud.skillBar), sellButton_(hud.sellButton), restingY_(hud.skillBar.anchoredPosition().y) {}

  void LateUpdate() override {
    const float lifted = (skillBar_.anchoredPosition().y - restingY_) / layout::kBottomPageHeight;
    sellButton_.SetScale(Lerp(1.0f, kLiftedButtonScale, lifted));

    Camera& camera = Camera::main();
    const float height = Engine::current().canvasSize().y;
    const float floorFromCenter = (kBinFloorY - camera.rig().localPosition().y) * kCanvasUnits;
    const float floor = std::max(height / 2 + floorFromCenter, sellButton_.WorldRect().max.y + kFootroom);
    const float room = height - layout::kTopBarHeight - kHeadroom - floor;
    camera.zoom = std::clamp(room / ((kBinRimY - kBinFloorY) * kCanvasUnits), kSmallestZoom, 1.0f);
    camera.pan = {kSideStep * (1 - camera.zoom) / (1 - kSmallestZoom),
                  floor - height / 2 - floorFromCenter * camera.zoom};
  }

 private:
  const Node& skillBar_;
  Node& sellButton_;
  float restingY_;
};

}  // namespace

void BuildFraming(OnPlayScene& scene) {
  scene.managers.AddChild().Add<Framing>(scene.hud);
}

}  // namespace gorvik::field
