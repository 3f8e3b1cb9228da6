#include "core/bin_triggers.h"
#include "core/trash_can.h"
#include "data/pool_manager.h"
#include "engine/camera.h"
#include "engine/physics/collider.h"
#include "scenes/field/field.h"
#include "scenes/kit/kit.h"

namespace gorvik::field {
namespace {

constexpr int kFillLineText = 1021000;

// The shape that all bins share, in dots from the middle of the ground under them. The rim comes to a point
// so that nothing stays lying on it. The base reaches far into the ground, around the fill zone at its
// lowest.
constexpr Vec2 kRightWall[] = {{210, 520}, {232, 542}, {254, 520}, {215, 70}, {180, 70}};
constexpr Rect kBase{{-215, -400}, {215, 70}};
constexpr float kZoneWidth = 400;
constexpr float kRimHeight = 520;
constexpr float kHollowHeight = 450;

Collider& AddWall(Node& parent) {
  auto& wall = parent.AddChild().Add<Collider>();
  wall.tag = TrashCan::kTag;
  wall.friction = 0.15f;
  return wall;
}

void AddWalls(Node& dots) {
  for (float side : {-1.0f, 1.0f}) {
    std::vector<Vec2> corners;
    for (Vec2 corner : kRightWall) corners.push_back({corner.x * side, corner.y});
    AddWall(dots).SetPolygon(corners);
  }
  AddWall(dots).SetBox(kBase.Size(), kBase.Center());
}

// Just below the rim, where the walls hold it in.
void AddMouth(Node& dots) {
  constexpr float kMouthDepth = 40;
  Node& mouth = dots.AddChild(Place::Center(0, kRimHeight - kMouthDepth, 0, 0));
  mouth.Add<Collider>().SetBox({kZoneWidth, kMouthDepth});
  mouth.Add<DropSound>();
}

// Only the picture hops, so that the trash which is left is not thrown about.
void AddPicture(TrashCan& can, Node& dots) {
  constexpr float kSeconds = 0.6f;
  kit::Icon(dots, Place::Center(0, 6, 620, 90), "ground_shadow");
  BIND(can, canImage,
       kit::Icon(dots, Place::Center(0, kBinPictureBottomDots + kBinPictureDots / 2, kBinPictureDots,
                                     kBinPictureDots)
                           .WithPivot({0.5f, 0})));
  Node& picture = can.canImage->node();
  const Curve stretch{{0, 0}, {0.07f, 0.08f, Ease::OutQuad}, {0.2f, -0.05f}, {0.36f, 0.02f}, {kSeconds, 0}};
  const Curve tilt{{0, 0}, {0.1f, -3}, {0.24f, 2.2f}, {0.4f, -1}, {kSeconds, 0}};
  const auto pose = [&picture, stretch, tilt](float t) {
    picture.SetScale({1 - stretch(t) / 2, 1 + stretch(t)});
    picture.SetRotation(tilt(t));
  };
  can.myShake = &picture.Add<Animator>();
  can.myShake->AddDefaultClip("rest", 0, pose);
  can.myShake->AddClip("sell", kSeconds, pose);
}

// A badge on the bin, grown where a big bin or a zoom draws the bin small, so that its word stays readable.
class ReadableBadge : public Component {
 public:
  explicit ReadableBadge(const Text& label) : label_(label) {}

  void LateUpdate() override {
    const Node& holder = *node().parent();
    const float drawn =
        (Camera::main().WorldToCanvas() * holder.toWorld()).Scale().y * label_.Layout().size();
    node().SetScale(drawn > 0 ? std::max(1.0f, kLeastTextSize / drawn) : 1.0f);
  }

 private:
  const Text& label_;
};

// The zone hangs from the line, and both ride up together as the bin is upgraded.
void AddFillLine(TrashCan& can, Node& dots, const Node& labels) {
  constexpr float kDotsPerUnit = kHollowHeight / TrashCan::kDepth;
  Node& rim = dots.AddChild(Place::Center(0, kRimHeight, 0, 0));
  rim.SetScale(kDotsPerUnit);
  Node& zone = rim.AddChild();
  zone.Add<Collider>().SetBox({kZoneWidth / kDotsPerUnit, TrashCan::kDepth}, {0, -TrashCan::kDepth / 2});
  can.checker = &zone.Add<TrashChecker>();

  Node& line = zone.AddChild();
  line.SetScale(1 / kDotsPerUnit);
  Node& watched = kit::Hidden(line.AddChild());
  watched.Add<Collider>().SetBox({kZoneWidth, 12});
  BIND(can, tutorialLine, watched.Add<MaxtimumLine>());
  kit::Pulse(kit::Rounded(watched, Place::Sized(440, 34), kit::kYellow.WithAlpha(0.6f), 17).node());

  BIND(can, maxtimumLine, kit::Icon(line, Place::Sized(480, 48), "fill_line"));
  const Text& badge = kit::Badge(line, Place::Center(236, 0, 104, 46), Tr(kFillLineText), kit::Tone::Red);
  Node& plate = *badge.node().parent();
  plate.Add<ReadableBadge>(badge);
  plate.drawnWith = &labels;
}

void BuildBin(Node& root, const Node& labels) {
  auto& can = root.Add<TrashCan>();
  can.anchor = &root.AddChild(Place::Center(0, kGroundY - kBinCenterY, 0, 0));
  const auto inDots = [&can]() -> Node& {
    Node& dots = can.anchor->AddChild();
    dots.SetScale(kBinDot / TrashCan::kAnchorScale);
    return dots;
  };
  Node& body = inDots();
  AddPicture(can, body);
  AddWalls(body);
  AddMouth(body);
  can.trashParent = &can.anchor->AddChild();
  AddFillLine(can, inDots(), labels);
}

}  // namespace

void RegisterBinTemplate(const Node& labels) {
  PoolManager::inst->Register(TrashCan::kPoolKey, [&labels](Node& root) { BuildBin(root, labels); });
}

}  // namespace gorvik::field
