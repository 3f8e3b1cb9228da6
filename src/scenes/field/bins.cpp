#include "core/bin_triggers.h"
#include "core/object_drop_controller.h"
#include "core/trash_can_changer.h"
#include "core/trash_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_space.h"
#include "scenes/field/dust.h"
#include "scenes/field/field.h"
#include "ui/shake_effect.h"

namespace gorvik::field {
namespace {

constexpr Vec2 kGravity{0, -16};
// Box2D keeps a margin of a tenth of a metre around every shape, and pairs within it cost nearly as much
// as pairs that touch. At three metres to a unit an item is nearly a metre wide, so a full pile has few of
// them, and the fastest fall stays under Box2D's limit of two metres a step.
constexpr float kUnitsPerMetre = 1.0f / 3;
// Trash is taken back behind the tab bar, even on a tall screen.
constexpr float kSpawnRange = 1.15f;
constexpr float kCatcherY = -8;

constexpr int kBinLayer = 0;
constexpr int kCatcherLayer = 1;

Place At(float worldY) {
  return Place::Center(0, worldY - kGroundY, 0, 0);
}

// Its origin is on the ground. The simulation runs in the node's own frame, so squashing the node is only
// seen.
Node& BuildSpace(Node& world) {
  Node& node = world.AddChild(Place::Center(0, kGroundY, 0, 0));
  auto& space = node.Add<PhysicsSpace>(kUnitsPerMetre, kGravity / kUnitsPerMetre);
  // The floor is far thicker than anything falls in one step.
  space.SetContinuous(false);
  for (int layer : {kBinLayer, TrashObject::kAcceptedLayer, TrashObject::kIgnoredLayer}) {
    space.SetLayersCollide(TrashObject::kIgnoredLayer, layer, false);
  }
  Node& catcher = node.AddChild(At(kCatcherY));
  catcher.Add<Collider>().SetBox({200, 20}, {0, -10}).SetLayer(kCatcherLayer);
  catcher.Add<OutObjectReturner>();
  return node;
}

Animator& AddSquash(Node& space) {
  constexpr float kSeconds = 0.6f;
  const Curve squash{{0, 0},          {0.04f, 0.13f, Ease::OutQuad},
                     {0.18f, 0.07f},  {0.32f, -0.035f},
                     {0.46f, 0.012f}, {kSeconds, 0}};
  auto& animator = space.Add<Animator>();
  animator.AddClip("blow", kSeconds, [&space, squash](float t) {
    space.SetScale({1 + squash(t) * 0.6f, 1 - squash(t)});
  });
  return animator;
}

// The old bin is flung aside, and the new one falls out of the sky into its place.
void BuildSwap(OnPlayScene& scene, Node& space, Animator& squash) {
  constexpr float kLanding = 0.6f;
  TrashCanChanger& changer = *scene.hub.trashCanChanger;
  Node& center = space.AddChild(At(kBinCenterY));
  Node& leaving = *(changer.baseBody = &center.AddChild());
  Node& arriving = *(changer.newBody = &center.AddChild());
  Node& ground = Scenery(scene.world, kGroundY);
  const Dust dust(ground, 380);
  Particles& confetti = kit::Confetti(kit::Hidden(ground.AddChild()), Place::Center(0, 380, 300, 20));

  const Curve away{{0, 0}, {0.45f, 1, Ease::InBack}};
  const Curve height{{0.25f, 1}, {kLanding, 0, Ease::InQuad}};
  const auto pose = [&leaving, &arriving, away, height](float t) {
    constexpr float kFallsFrom = 14;
    const float offScreen = Camera::main().Reach() + 4;
    leaving.SetLocalPosition({-offScreen * away(t), 3 * std::max(0.0f, away(t))});
    leaving.SetRotation(50 * away(t));
    arriving.SetLocalPosition({0, height(t) * (kFallsFrom + HeightAboveTheView())});
  };
  changer.myAnim = &center.Add<Animator>();
  changer.myAnim->AddClip("change", TrashCanChanger::kSwapSeconds, pose)
      .At(kLanding, [&squash, &confetti, dust] {
        squash.SetTrigger("blow");
        ShakeEffect::ShakeNow();
        dust.Play();
        confetti.node().parent()->SetActive(false);
        confetti.node().parent()->SetActive(true);
      });
}

}  // namespace

Animator& BuildBins(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  // A halo that sets the bin off from the busy backgrounds.
  Image& halo = kit::Icon(Scenery(scene.world, kBinCenterY), Place::Sized(900, 900), "glow");
  halo.color.a = 0.3f;
  BIND(hub, outLine, halo);

  Node& space = BuildSpace(scene.world);
  hub.objectDrop->spawnPoint = &space.AddChild(At(kSpawnY));
  hub.objectDrop->spawnRange = kSpawnRange;
  hub.trashCanParents = &space.AddChild(At(kBinCenterY));
  Animator& squash = AddSquash(space);
  BuildSwap(scene, space, squash);
  return squash;
}

}  // namespace gorvik::field
