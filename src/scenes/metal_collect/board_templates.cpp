/*
 * Supplies the build functions for the board's three pooled objects and registers them with the
 * PoolManager under their keys. Each function turns a root node into a finished object, adding its
 * component, its pictures and, for the tile and the floating amount, an animator whose clips pose
 * the nodes directly.
 */
#include "scenes/metal_collect/board_templates.h"

#include "data/pool_manager.h"
#include "events/metal_collect/chain_line.h"
#include "events/metal_collect/metal_collect_effext.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

void AnimateTile(Animator& animator, Node& face, Image& plate) {
  const auto pose = [&face, &plate](float scale, float angle, float glow) {
    face.SetScale(scale);
    face.SetRotation(angle);
    plate.glow = glow;
  };
  animator.AddDefaultClip("default", 0, [pose](float) { pose(1, 0, 0); });
  const Curve grab{{0, 1}, {0.06f, 1.22f, Ease::OutQuad}, {0.16f, 1.08f}};
  // Ends at scale 1.08 and glow 0.3, the pose in which "held" begins, so the change shows no jump.
  // The sway of "held" starts and ends at 0 for the same reason, as it loops, and "hide" takes
  // over from 1.08.
  animator.AddClip("Touch", 0.16f, [pose, grab](float t) { pose(grab(t), 0, 0.3f); }).Then("held");
  const Curve sway{{0, 0}, {0.12f, 4}, {0.36f, -4}, {0.48f, 0}};
  animator.AddClip("held", 0.48f, [pose, sway](float t) { pose(1.08f, sway(t), 0.3f); }).Loop();
  const Curve burst{{0, 1.08f}, {0.07f, 1.3f, Ease::OutQuad}, {0.22f, 0, Ease::InQuad}};
  animator.AddClip("hide", 0.22f, [pose, burst](float t) { pose(burst(t), t * 200, 0.7f); });
}

// Touches stop short of the tile's corners, so that a diagonal stroke passes between its neighbours.
void BuildTile(Node& root) {
  root.SetPlace(Place::Sized(kit::kTouchSize, kit::kTouchSize));
  auto& tile = root.Add<SlotCollect>();
  BIND(tile, myEvent, root.Add<PointerTrigger>());
  Node& face = kit::Group(root, Place::Sized(kTilePitch - 4, kTilePitch - 4));
  tile.plate = &kit::Icon(face, Place::Fill());
  tile.halo =
      &kit::Pulse(kit::Rounded(face, Place::Center(0, 4, 74, 74), kit::kWhite.WithAlpha(0.85f), 37).node());
  tile.icon = &kit::Icon(face, Place::Center(0, 4, 70, 70));
  tile.myAnim = &face.Add<Animator>();
  AnimateTile(*tile.myAnim, face, *tile.plate);
}

// The root has no height and is as long as the link; its two bars reach round it.
void BuildChainLine(Node& root) {
  root.SetPlace(Place::Sized(0, 0).WithPivot({0, 0.5f}));
  auto& line = root.Add<ChainLine>();
  // On a root of no height, reaching out by 13 gives a bar 26 high with half-round ends; the white
  // core is 18 high, which leaves an ink rim of 4.
  kit::Rounded(root, Place::Fill(-13), kit::kInk, 13);
  line.core = &kit::Rounded(root, Place::Fill(-9), kit::kWhite, 9);
}

void BuildFloatingReward(Node& root) {
  constexpr float kSeconds = 0.7f;
  auto& effect = root.Add<MetalCollectEffext>();
  Particles& sparks = kit::Sparkles(root, Place::Sized(30, 30));
  Text& amount =
      BIND(effect, priceText,
           kit::Label(root, Place::Sized(150, 52), "", kit::kTitle.Sized(36).Colored(kit::kYellow)));
  const Curve alpha{{0.45f, 1}, {kSeconds, 0}};
  const auto pose = [&amount, alpha](float t) {
    // Rises fast at first: halfway, at 0.35, the text is already at 46 * 0.875 = 40, and it is
    // still opaque, since fading starts at 0.45.
    amount.node().SetAnchoredPosition({0, 46 * Eased(Ease::OutCubic, t / kSeconds)});
    amount.color.a = alpha(t);
  };
  root.Add<Animator>()
      .AddDefaultClip("float", kSeconds, pose)
      .At(0.02f, [&sparks] { sparks.Play(); })
      .AtEnd([&effect] { effect.ReturnObject(); });
}

}  // namespace

void RegisterBoardTemplates() {
  // The instance is dereferenced at once, so the pool has to exist before this is called.
  PoolManager& pool = *PoolManager::inst;
  pool.Register(SlotCollect::kPoolKey, BuildTile);
  pool.Register(ChainLine::kPoolKey, BuildChainLine);
  pool.Register(MetalCollectEffext::kPoolKey, BuildFloatingReward);
}

}  // namespace gorvik
