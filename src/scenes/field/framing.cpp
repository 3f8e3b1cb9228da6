#include <algorithm>

#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "scenes/field/field.h"
#include "scenes/main/layout.h"

namespace gorvik::field {
namespace {

// How far a new item reaches below the point where it appears, in world units.
constexpr float kItemReach = 0.5f;
// Left free around the bin's picture, and between the screen's edge and the bin.
constexpr float kGap = 4;
constexpr float kEdge = 12;
// How fast the world settles to a new scale when the tutorial begins or ends: about a third of a second.
constexpr float kZoomPerFrame = 0.02f;

float PictureSide(float zoom) {
  return kBinPictureSize * kCanvasUnits * zoom;
}

// The largest zoom at which the bin's picture fits the area, and no larger than 1.
float ZoomToFit(const Rect& area) {
  return std::clamp(std::min(area.Size().x, area.Size().y) / PictureSide(1), 0.0f, 1.0f);
}

// Where a fixed-size place puts its centre in a parent of this size.
Vec2 CentreIn(const Place& place, Vec2 parentSize) {
  return place.anchorMin * parentSize + place.anchoredPosition;
}

Rect Lerp(const Rect& from, const Rect& to, float t) {
  return {gorvik::Lerp(from.min, to.min, t), gorvik::Lerp(from.max, to.max, t)};
}

// An open bottom page takes the lower half of the screen, and the skill bar rides on it. On a narrow screen
// the bin then stands on the page's edge at the right, and the skill bar's buttons move aside under the
// mission card; on a wide one it steps beside the page, next to the sell and press buttons. With every page
// closed the world is at its full scale, and it shrinks to the largest at which the bin fits beside an open
// page in the same eased motion as the page. The tutorial opens and closes pages between its lines, so it
// keeps the open page's scale throughout, and the field does not zoom in and out as it talks.
class Framing : public Component {
 public:
  explicit Framing(const Hud& hud)
      : skillBar_(hud.skillBar),
        sellButton_(hud.sellButton),
        pressButton_(hud.pressButton),
        mission_(hud.mission),
        themeName_(hud.themeName),
        restingY_(hud.skillBar.anchoredPosition().y),
        sellHome_(hud.sellButton.anchoredPosition()),
        pressHome_(hud.pressButton.anchoredPosition()) {}

  void LateUpdate() override {
    const Vec2 canvas = Engine::current().canvasSize();
    const Rect above = AbovePage(canvas);
    const Rect beside = BesidePage(canvas);
    const bool stepsAside = ZoomToFit(beside) > ZoomToFit(above);
    const float openZoom = ZoomToFit(stepsAside ? beside : above);
    const bool tutorial = GameManager::instance != nullptr && Hub().onTutorial;
    const float closedTarget = tutorial ? openZoom : 1.0f;
    if (closedZoom_ < 0) closedZoom_ = closedTarget;
    closedZoom_ += std::clamp(closedTarget - closedZoom_, -kZoomPerFrame, kZoomPerFrame);
    const float lifted =
        std::clamp((skillBar_.anchoredPosition().y - restingY_) / layout::kBottomPageHeight, 0.0f, 1.0f);
    const float shift = Eased(Ease::InOutSine, lifted);

    const Rect closed = Closed(canvas, closedZoom_);
    const Rect open =
        stepsAside ? Fit(beside, openZoom, closed.min.y, 0) : Fit(above, openZoom, above.min.y, 0.5f);
    PlaceButtons(stepsAside ? 0 : shift);
    Frame(Lerp(closed, open, shift), gorvik::Lerp(closedZoom_, openZoom, shift));
  }

 private:
  // The space over an open page, right of the mission card and the buttons that gather beside it, and below
  // the stage's name, which the tutorial leaves in view.
  Rect AbovePage(Vec2 canvas) const {
    const float buttons = skillBar_.WorldRect().min.x + layout::kButtonsAsideWidth;
    return {{std::max(mission_.WorldRect().max.x, buttons) + kGap,
             layout::kTabBarHeight + layout::kBottomPageHeight + kGap},
            {canvas.x - kEdge, themeName_.WorldRect().min.y - kGap}};
  }

  // The space right of an open page, from the tab bar to the top bar, and left of the column of buttons
  // that the tutorial may leave in view.
  static Rect BesidePage(Vec2 canvas) {
    return {{(canvas.x + layout::kBottomPage.sizeDelta.x) / 2 + kGap, layout::kTabBarHeight + kGap},
            {canvas.x - kEdge - layout::kSideButtonSize - kGap, canvas.y - layout::kTopBarHeight - kGap}};
  }

  // With every page closed the bin stands in the middle, on the ground where it stands at a zoom of 1, or
  // higher where a smaller world would bring the place where trash appears down into view. A taller window
  // keeps it there, by its buttons, and shows more of the room above it.
  static Rect Closed(Vec2 canvas, float zoom) {
    const float height = kReferenceCanvas.y;
    const float spawnHidden =
        height - layout::kTopBarHeight - (kSpawnY - kItemReach - kBinFloorY) * kCanvasUnits * zoom;
    const float floor = std::max(height / 2 + kBinFloorY * kCanvasUnits, spawnHidden);
    const float bottom = floor - (kBinFloorY - kBinPictureBottomY) * kCanvasUnits * zoom;
    return Rect::Around({canvas.x / 2, bottom + PictureSide(zoom) / 2}, Vec2{1, 1} * PictureSide(zoom));
  }

  // The picture `across` the area's width from its left (0) to its right (1), its bottom as near this height
  // as the area allows.
  static Rect Fit(const Rect& area, float zoom, float bottom, float across) {
    const float side = PictureSide(zoom);
    const float x = gorvik::Lerp(area.min.x, area.max.x - side, across);
    const float y = std::clamp(bottom, area.min.y, area.max.y - side);
    return {{x, y}, {x + side, y + side}};
  }

  // The buttons take turns, so that none passes over another: the sell button first rises straight up,
  // clear of the row of the other two, and then it and the press button slide left, one above the other.
  // Coming back, they do the same the other way round.
  void PlaceButtons(float aside) {
    const Vec2 bar = layout::kSkillBar.sizeDelta;
    const Vec2 pressAway = CentreIn(layout::kPressButtonAside, bar) - CentreIn(layout::kPressButton, bar);
    const Vec2 sellAway = CentreIn(layout::kSellButtonAside, bar) - CentreIn(layout::kSellButton, bar);
    const float rise = std::clamp(aside * 2, 0.0f, 1.0f);
    const float slide = std::clamp(aside * 2 - 1, 0.0f, 1.0f);
    pressButton_.SetAnchoredPosition(pressHome_ + pressAway * slide);
    sellButton_.SetAnchoredPosition(sellHome_ + Vec2{sellAway.x * slide, sellAway.y * rise});
    sellButton_.SetScale(gorvik::Lerp(1.0f, layout::kSellButtonAsideScale, rise));
  }

  // Whatever the camera rig does, the bin's picture lands on `picture`.
  static void Frame(const Rect& picture, float zoom) {
    Camera& camera = Camera::main();
    const Vec2 centre = Engine::current().canvasSize() / 2;
    const float scale = kCanvasUnits * zoom;
    const Vec2 eye = camera.node().position();
    camera.zoom = zoom;
    camera.pan = picture.min - centre - (Vec2{-kBinPictureSize / 2, kBinPictureBottomY} - eye) * scale;
  }

  const Node& skillBar_;
  Node& sellButton_;
  Node& pressButton_;
  const Node& mission_;
  const Node& themeName_;
  float restingY_;
  Vec2 sellHome_;
  Vec2 pressHome_;
  // The scale with every page closed; below zero until the first frame.
  float closedZoom_ = -1;
};

// Where trash appears follows the top of a tall window, so that it still appears out of sight.
class SpawnAboveTheView : public Component {
 public:
  explicit SpawnAboveTheView(Node& spawnPoint) : spawnPoint_(spawnPoint), home_(spawnPoint.localPosition()) {}

  void LateUpdate() override { spawnPoint_.SetLocalPosition(home_ + Vec2{0, HeightAboveTheView()}); }

 private:
  Node& spawnPoint_;
  Vec2 home_;
};

}  // namespace

float HeightAboveTheView() {
  return std::max(0.0f, Engine::current().canvasSize().y - kReferenceCanvas.y) /
         (kCanvasUnits * Camera::main().zoom);
}

void BuildFraming(OnPlayScene& scene) {
  scene.managers.AddChild().Add<Framing>(scene.hud);
  scene.managers.AddChild().Add<SpawnAboveTheView>(*scene.hub.objectDrop->spawnPoint);
  StandByTheBin(scene.hud.guardian, {0, 0}, layout::kGuardianFromBin);
}

}  // namespace gorvik::field
