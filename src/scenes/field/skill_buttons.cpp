/*
 * Builds the press button and the fever button on the same kind of tile, dark at rest, lit and
 * throbbing when ready. BuildTile makes the frame and its animator; each button then fills the
 * tile with icons and a gauge and binds the parts to its manager, which must already be in the
 * hub. Which look a tile shows depends on a single bool of its animator, "show" for the press and
 * "fill" for the fever.
 */
#include "progression/fever_manager.h"
#include "progression/skill_manager.h"
#include "scenes/field/field.h"
#include "scenes/kit/kit.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik::field {
namespace {

using kit::Tone;

constexpr int kFeverText = 1021004;
constexpr float kRadius = 36;
// The first fever of a sitting comes sooner than the others.
constexpr float kFirstFeverCharge = 50;

// A dark tile that lights up and throbs while its animator's bool is set.
struct SkillTile {
  kit::ButtonView view;
  Animator& animator;
  // Holds the icons and the gauge. This is the content group over the dark backing, not the
  // backing itself, so its children stay visible when the backing fades out.
  Node& well;
  Text& caption;
};

SkillTile BuildTile(Node& slot, const std::string& readyBool, Tone readyTone) {
  constexpr float kBeat = 0.6f;
  // Reaches 60 units past the slot on each side, and is built before the button so as to shine
  // from behind it.
  Node& rays = kit::Rays(slot, Place::Fill(-60));
  const kit::ButtonView view = kit::BlankButton(slot, Place::Fill(), Tone::Navy, kRadius);
  Image& well = kit::Well(view.face, Place::Fill(8), Tone::Night, kRadius - 12);
  Node& content = kit::Group(view.face, Place::Fill(8));
  Text& caption = kit::Label(view.face, Place::BottomBar(-14, 38, -4), "", kit::kBold.Sized(28));

  Node& tile = view.button.node();
  // Both clips pose the tile through this, so each one sets all that the other may have changed.
  // `view` is a local and is held by value; the others refer to nodes in the tree.
  const auto look = [&rays, &tile, &well, view, readyTone](bool ready, float scale) {
    rays.SetActive(ready);
    well.color.a = ready ? 0 : 1;
    view.look.SetTone(ready ? readyTone : Tone::Navy);
    tile.SetScale(scale);
  };
  // Jumps to 1.07 in 0.12 seconds and sinks back to 1 by 0.6, so the loop has no seam.
  const Curve throb{{0, 1}, {0.12f, 1.07f, Ease::OutQuad}, {kBeat, 1}};
  auto& animator = tile.Add<Animator>();
  animator.AddDefaultClip("stop", 0, [look](float) { look(false, 1); });
  animator.AddClip("ready", kBeat, [look, throb](float t) { look(true, throb(t)); }).Loop();
  animator.AddBool(readyBool, "ready", "stop");
  return {view, animator, content, caption};
}

void BuildPressButton(OnPlayScene& scene) {
  SkillManager& skill = *scene.hub.skillManager;
  BottomMenuManager& menu = *scene.hub.bottomMenuManager;
  const SkillTile tile = BuildTile(scene.hud.pressButton, "show", Tone::Gold);
  BIND(menu, skillBtn, tile.view.button).onClick.AddListener([&skill] { skill.UseSkill(); });
  skill.myAnim = &tile.animator;
  BIND(skill, countDown, tile.caption);

  BIND(skill, fillGauge, kit::Plate(tile.well, Place::Fill(), kit::Finish::Bar, Tone::Orange, kRadius - 12));
  skill.fillGauge->fillMethod = FillMethod::Vertical;
  skill.fillGauge->fillAmount = 0;
  // The shadow is the same picture, 3 units right of the icon and 5 below it, built first to lie
  // underneath. Both are bound, as a change of picture has to reach the two of them.
  BIND(menu, skillPressIconShadow, kit::Icon(tile.well, Place::Center(3, 4, 84, 84), "5001"));
  menu.skillPressIconShadow->color = Color{0, 0, 0, 0.3f};
  BIND(menu, skillPressIcon, kit::Icon(tile.well, Place::Center(0, 9, 84, 84), "5001"));
  // Built last, so that it covers the icons and the gauge alike.
  BIND(skill, unenableFoot, kit::Hidden(kit::RoundCover(tile.well, Place::Fill(), kRadius - 12, 0.5f)));
}

void BuildFeverButton(OnPlayScene& scene) {
  FeverManager& fever = *scene.hub.feverManager;
  const SkillTile tile = BuildTile(scene.hud.feverButton, "fill", Tone::Pink);
  tile.view.button.onClick.AddListener([&fever] { fever.OnFeverMode(); });
  BIND(fever, animBtn, tile.animator);
  tile.caption.SetText(Tr(kFeverText));

  fever.feverCharge = kFirstFeverCharge;
  // Has to be set before the gauge is made, which takes its picture from it.
  fever.normalPig = "fever_flame";
  fever.feverPig = "fever_blaze";
  const Place flame = Place::Center(0, 9, 96, 96);
  // The empty flame lies in the same place under the gauge, so it shows wherever the gauge is not
  // yet filled.
  kit::Icon(tile.well, flame, "fever_flame_empty");
  BIND(fever, gauge, kit::Icon(tile.well, flame, fever.normalPig));
  fever.gauge->fillMethod = FillMethod::Vertical;
}

}  // namespace

void BuildSkillButtons(OnPlayScene& scene) {
  BuildPressButton(scene);
  BuildFeverButton(scene);
}

}  // namespace gorvik::field
