/*
 * Builds the foot that stamps on the trash, and the banner for a critical blow. The foot's motion
 * is worked out from clip time: the animator's clips call Ram with the time, and events on the
 * clips call Impact through it for the dust, sparks, shake and squash of the bin. The wind-up has
 * to run before a blow, because it measures the landing height that the other clips go on using.
 */
#include <algorithm>

#include "core/object_drop_controller.h"
#include "core/trash_object.h"
#include "progression/skill_manager.h"
#include "scenes/field/dust.h"
#include "scenes/field/field.h"
#include "ui/bottom_menu_manager.h"
#include "ui/shake_effect.h"

namespace gorvik::field {
namespace {

constexpr float kFootSize = 290;
// Heights of the sole, in canvas units from the centre of the screen.
constexpr float kSwoopFrom = 640;
constexpr float kOutOfSight = 1100;
constexpr float kPoised = 370;
// How much of its height the pile seems to keep under the foot.
constexpr float kPileLeft = 0.72f;

// The height at which the sole comes to rest on the pile.
float LandingHeight() {
  // With nothing to land on, this stays at the floor and the sole stops 0.1 above it.
  float top = kBinFloorY;
  for (const TrashObject* item : Hub().objectDrop->nowEnableTrashs) {
    const Vec2 at = item->node().position();
    // An item counts once its `sfxCheck` is set and its origin is within 1.56 units of the middle,
    // half of the 3.12 between the walls, so trash outside the bin does not raise the foot.
    if (item->sfxCheck && std::abs(at.x) < kBinInnerWidth / 2) top = std::max(top, at.y);
  }
  // An item 3 units above the floor, at 0.74, gives -2.26 + 3 * 0.72 + 0.1 = 0, the centre of the
  // screen. The cap of 1.5 over the rim keeps a towering heap from stopping the foot any higher
  // than about 1.51.
  return (Lerp(kBinFloorY, std::min(top, kBinRimY + 1.5f), kPileLeft) + 0.1f) * kCanvasUnits;
}

void AddShaft(Node& ram) {
  constexpr float kLength = 1600;
  // Stripes are laid from the back: the dark one is 84 wide and the next 68, which leaves an edge
  // of 8 on both sides. All begin 20 units below the foot's top, so that no gap opens between foot
  // and shaft.
  const auto stripe = [&ram](float x, float width, std::uint32_t rgb) {
    kit::Solid(ram, Place::Center(x, kFootSize - 20 + kLength / 2, width, kLength), Color::Hex(rgb));
  };
  stripe(0, 84, 0x232850);
  stripe(0, 68, 0xc3cde2);
  stripe(24, 20, 0x8d9bb8);
  stripe(-16, 12, 0xffffff);
  kit::Icon(ram, Place::Center(0, kFootSize + 130, 220, 150), "press_head");
}

// What flies, flashes and shakes at a blow.
class Impact {
 public:
  // The effects all hang on one spot, so that moving it to the landing height moves them together.
  Impact(Node& root, Animator& binSquash)
      : spot_(root.AddChild()),
        binSquash_(binSquash),
        dust_(spot_, kFootSize),
        sparks_(spot_.AddChild(Place::Sized(kFootSize, 10))
                    .Add<Particles>(ParticleStyle{.picture = "sparkle",
                                                  .colors = {kit::kYellow, kit::kWhite, Color::Hex(0xff9838)},
                                                  .size = {30, 62},
                                                  .speed = {500, 1200},
                                                  .degrees = {5, 175},
                                                  .gravity = {0, -1800},
                                                  .drag = 2,
                                                  .burst = 10})),
        wave_(AddWave(spot_)) {}

  // `force` is 1 for a plain blow and up to 3.
  void Play(float height, int force) const {
    spot_.SetLocalPosition({0, height});
    binSquash_.SetTrigger("blow");
    ShakeEffect::ShakeNow();
    dust_.Play();
    for (int i = 0; i < force; ++i) sparks_.Play();
    // Gives 1, 1.35 and 1.7 for a force of 1, 2 and 3. It is set on the holder, because the clip
    // overwrites the ring's own scale as it plays.
    wave_.node().SetScale(0.65f + 0.35f * static_cast<float>(force));
    wave_.SetTrigger("spread");
  }

 private:
  static Animator& AddWave(Node& spot) {
    constexpr float kSeconds = 0.35f;
    Node& holder = spot.AddChild();
    Image& flash = kit::Icon(holder, Place::Sized(900, 900), "glow");
    Image& ring = kit::Icon(holder, Place::Sized(760, 760), "ring");
    const auto pose = [&flash, &ring](float t) {
      const float spread = Eased(Ease::OutCubic, t / kSeconds);
      ring.node().SetScale(Vec2{1, 0.32f} * Lerp(0.35f, 1.0f, spread));
      ring.color.a = 1 - t / kSeconds;
      flash.color.a = 1 - spread;
    };
    auto& animator = holder.Add<Animator>();
    // Rests on the last pose of the spread, where ring and flash both have an alpha of 0, so
    // nothing shows between blows.
    animator.AddDefaultClip("rest", 0, [pose](float) { pose(kSeconds); });
    animator.AddClip("spread", kSeconds, pose);
    return animator;
  }

  // Must stay the first member: members are initialised in the order of declaration, and the dust,
  // sparks and wave are built under this node.
  Node& spot_;
  Animator& binSquash_;
  Dust dust_;
  Particles& sparks_;
  Animator& wave_;
};

// The foot on its shaft. Its node's origin is the middle of the sole.
class Ram : public Component {
 public:
  // Copying the impact copies only references, so the ram plays the same nodes and adds none.
  Ram(Image& foot, const Impact& impact) : foot_(foot), impact_(impact) {}

  // It swoops in, draws back and plunges.
  void WindUp(float t) {
    // Measured once for each wind-up, so that items shifting under the foot do not move its target
    // half way. This relies on the clip being posed at exactly 0 when it starts.
    if (t == 0) landing_ = LandingHeight();
    const float above = HeightAboveTheView() * kCanvasUnits;
    // Comes down to 370 in 0.07 seconds, draws back to 420 by 0.13, and reaches the pile just as
    // the wind-up ends. In a tall window only the start is raised, to keep it out of sight.
    const Curve height{{0, kSwoopFrom + above},
                       {0.07f, kPoised, Ease::OutCubic},
                       {0.13f, kPoised + 50},
                       {SkillManager::kWindUpSeconds, landing_, Ease::InQuad}};
    Pose(height(t), Curve{{0.12f, 0}, {0.18f, -0.12f}}(t), 0);
  }

  // `lift` is how far it has risen from the pile, from 0 to 1; `sinceBlow` drives the squash and the flash.
  void Grind(float lift, float sinceBlow, float flash) const {
    const Curve squash{{0, 0.1f}, {0.04f, 0.24f, Ease::OutQuad}, {0.2f, -0.03f}, {0.32f, 0}};
    const Curve sink{{0, 0}, {0.04f, 26, Ease::OutQuad}, {0.3f, 0}};
    // The sole is pressed up to 26 units into the pile just after the blow and is back by 0.3
    // seconds. The flash is gone after a third of a second, whatever its strength.
    Pose(Lerp(landing_ - sink(sinceBlow), kOutOfSight + HeightAboveTheView() * kCanvasUnits, lift),
         squash(sinceBlow), flash * std::max(0.0f, 1 - sinceBlow * 3));
  }

  void Land(int force) const { impact_.Play(landing_, force); }

 private:
  void Pose(float height, float squash, float glow) const {
    node().SetLocalPosition({0, height});
    // A squash of 0.24 makes the foot 1.108 wide and 0.76 high; a negative one stretches it, so
    // -0.12 gives 0.946 by 1.12.
    node().SetScale({1 + squash * 0.45f, 1 - squash});
    foot_.glow = glow;
  }

  Image& foot_;
  Impact impact_;
  float landing_ = 0;
};

void AddBlows(Animator& animator, Ram& ram, TrashPress& press) {
  constexpr float kSeconds = SkillManager::kRecoverySeconds;
  // The callbacks outlive this function. They refer to the ram and the press, which are components
  // of the body, but must hold `force` by value, as the clips below hold their curves.
  const auto strike = [&ram, &press](int force) {
    return [&ram, &press, force] {
      ram.Land(force);
      press.SetDamage();
      if (force > 1) press.SetCritical();
    };
  };
  animator.AddDefaultClip("windUp", SkillManager::kWindUpSeconds, [&ram](float t) { ram.WindUp(t); });

  const Curve lift{{0.42f, 0}, {kSeconds, 1, Ease::InQuad}};
  // The blow falls at time 0, since the wind-up has already brought the sole to the landing height
  // and the lift starts from 0 there.
  animator.AddClip("show", kSeconds, [&ram, lift](float t) { ram.Grind(lift(t), t, 0.35f); })
      .At(0, strike(1));
  animator.AddClip("Power", kSeconds, [&ram, lift](float t) { ram.Grind(lift(t), t, 1); }).At(0, strike(2));

  // A super-critical stamps three times.
  constexpr float kBeat = 0.45f;
  // The foot is back at 0 at 0.45 and 0.9 seconds, exactly when the events below strike, so the
  // two must change together.
  const Curve stamps{{0.15f, 0}, {0.35f, 0.2f, Ease::OutQuad},   {kBeat, 0, Ease::InQuad},
                     {0.6f, 0},  {0.8f, 0.3f, Ease::OutQuad},    {2 * kBeat, 0, Ease::InQuad},
                     {1.4f, 0},  {2 * kSeconds, 1, Ease::InQuad}};
  const auto pose = [&ram, stamps](float t) {
    // Gives the time since the latest stamp: 0.05 at t = 0.5, and 0.6 at t = 1.5. After the third
    // stamp it no longer wraps, or the foot would squash again at 1.35 with no blow.
    ram.Grind(stamps(t), t < 2 * kBeat ? std::fmod(t, kBeat) : t - 2 * kBeat, 1);
  };
  // Only the first stamp deals damage and reports the critical; the other two just land, the last
  // with the greatest force.
  animator.AddClip("SuperPower", 2 * kSeconds, pose)
      .At(0, strike(2))
      .At(kBeat, [&ram] { ram.Land(2); })
      .At(2 * kBeat, [&ram] { ram.Land(3); });
}

void BuildCriticalBanner(OnPlayScene& scene) {
  constexpr float kSeconds = 2;
  SkillManager& skill = *scene.hub.skillManager;
  // One layer in front of every control of the play screen, the skill bar's among them, and behind the
  // coins that fly.
  Node& controls = *scene.hud.skillBar.parent();
  Node& screen = *controls.parent();
  // A copy taken before the holder is added, so the index found below is that of the controls
  // among the original layers. With the controls at index 2 the holder goes to 3, directly in
  // front of them.
  const std::vector<Node*> layers = screen.Children();
  Node& holder = BIND(*scene.hub.bottomMenuManager, criticalEffectTransform,
                      screen.AddChild(Place::Center(0, 180.9f, 0, 0)));
  holder.SetSiblingIndex(static_cast<int>(std::ranges::find(layers, &controls) - layers.begin()) + 1);
  Node& banner =
      BIND(skill, critical,
           kit::Hidden(kit::Icon(holder, Place::Center(0, 50, 480, 220), "critical_burst").node()));
  banner.SetRotation(5);
  BIND(skill, criticalText, kit::Label(banner, Place::Sized(340, 130), "", kit::kHuge.Sized(52).Wrapped()));
  auto& group = banner.Add<CanvasGroup>();
  const Curve scale{
      {0, 1.9f}, {0.1f, 0.92f, Ease::InQuad}, {0.22f, 1}, {1.2f, 1.04f}, {1.45f, 0.6f, Ease::InBack}};
  // The banner is fully faded by 1.45 seconds and stays so for the rest of the clip. The group
  // takes the text along with the picture.
  const Curve alpha{{0, 0.2f}, {0.08f, 1}, {1.3f, 1}, {1.45f, 0}};
  banner.Add<Animator>().AddDefaultClip("slam", kSeconds, [&banner, &group, scale, alpha](float t) {
    banner.SetScale(scale(t));
    group.alpha = alpha(t);
  });
}

}  // namespace

void BuildPress(OnPlayScene& scene, Animator& binSquash) {
  SkillManager& skill = *scene.hub.skillManager;
  // Placed at height 0, so that the heights above, measured from the centre of the screen, can be
  // used as they are.
  Node& root = Scenery(scene.world, 0);
  Node& body = kit::Hidden(root.AddChild());
  AddShaft(body);
  // Raised by half its size, which puts the sole at the body's origin, so a squash flattens the
  // foot toward the pile. It comes after the shaft to be drawn over its lower end.
  Image& foot = BIND(skill, foot, kit::Icon(body, Place::Center(0, kFootSize / 2, kFootSize, kFootSize)));
  scene.hub.trashPress = &body.Add<TrashPress>();
  BIND(skill, pressBodys, body.Add<Animator>());
  // The impact hangs on the root and not on the body, so its effects neither move and squash with
  // the foot nor disappear when the body is hidden.
  AddBlows(*skill.pressBodys, body.Add<Ram>(foot, Impact(root, binSquash)), *scene.hub.trashPress);
  BuildCriticalBanner(scene);
}

}  // namespace gorvik::field
