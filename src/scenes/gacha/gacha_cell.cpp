/*
 * Builds the cell that shows one drawn prize, together with its animations. The animator holds a
 * clip for each pair of grandeur and colour; such a clip poses the cell through Flourish::Pose
 * from the curves in EntranceOf, fires Release at the climax and passes on to a looping afterglow
 * of the same colour. Grandeur 0 is the plain "show" clip, with neither burst nor afterglow.
 * Colours count from 1, grandeurs from 0.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/gacha/gacha_pieces.h"
#include "scenes/kit/grades.h"
#include "shop/gacha_contents_box.h"
#include "shop/gacha_rules.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kBestText = 1090011;
constexpr int kHologram = 7;

// What bursts out of a cell, by its colour: dust, leaves, a splash, stars, flames, coins, a rainbow.
ParticleStyle Burst(int color) {
  ParticleStyle style{
      .seconds = {0.6f, 1.1f}, .size = {44, 84}, .speed = {500, 1100}, .drag = 2.5f, .burst = 9};
  const auto toss = [&style](float gravity) {
    style.degrees = {45, 135};
    style.speed = {600, 1100};
    style.gravity = {0, gravity};
    style.drag = 0.5f;
  };
  // Colours run from 1 to 7; at() throws on any other, so the default case below is reached only
  // by the rainbow of 7.
  style.picture =
      std::array{"puff", "burst_leaf", "burst_drop", "burst_star", "burst_flame", "coin", "sparkle"}.at(
          color - 1);
  switch (color) {
    case 1: style.colors = {Color::Hex(0xdfe4f2, 0.8f)}; break;
    case 2: style.gravity = {160, -420}; break;
    case 3: toss(-2400); break;
    case 4: style.spin = {-720, 720}; break;
    case 5:
      style.gravity = {0, 1300};
      style.spin = {0, 0};
      break;
    case 6: toss(-1700); break;
    default:
      style.colors = {kit::kYellow, kit::kMint, kit::kSky, kit::kCoral, Color::Hex(0xe2a6ff)};
      style.burst = 18;
  }
  return style;
}

Color Rainbow(float turn) {
  // The channels are sines a third of a turn apart, each between 0.44 and 1, so the colour stays
  // light and is back where it began after a whole turn.
  const auto channel = [turn](float phase) { return 0.72f + 0.28f * std::sin(2 * kPi * (turn + phase)); };
  return {channel(0), channel(1.0f / 3), channel(2.0f / 3)};
}

// How a cell enters. The grander ones turn, hold back, and burst at `climax` inside a halo that stays.
struct Entrance {
  float climax = 0;
  Curve scale;
  Curve flash;
  // Degrees about the upright axis.
  Curve turn;
  Curve tremble;
  // The share of the way to the middle of the panel.
  Curve spotlight;
  float haloSize = 0;
  int bursts = 0;
};

constexpr float kEntranceSeconds = 1.5f;
constexpr float kHaloTurnSeconds = 6;

const Entrance& EntranceOf(int grandeur) {
  // Indexed by grandeur. A curve left out has to read as 0, so that such a cell does not turn,
  // tremble or move.
  static const std::array<Entrance, gacha::kGrandest + 1> kEntrances{{
      {.scale = {{0, 0.2f}, {0.22f, 1, Ease::OutBack}}, .flash = {{0, 0.8f}, {0.25f, 0}}},
      {.climax = 0.05f,
       .scale = {{0, 1.7f}, {0.3f, 1, Ease::OutBounce}},
       .flash = {{0, 1}, {0.35f, 0}},
       .bursts = 1},
      {.climax = 0.25f,
       .scale = {{0, 0.3f}, {0.3f, 1.45f, Ease::OutQuad}, {0.65f, 1, Ease::OutBack}},
       .flash = {{0.25f, 1}, {0.6f, 0}},
       .turn = {{0, 720}, {0.5f, 0, Ease::OutCubic}},
       .haloSize = 1,
       .bursts = 2},
      {.climax = 0.6f,
       .scale =
           {{0, 0.3f}, {0.15f, 1.1f}, {0.58f, 0.8f}, {0.75f, 2.1f, Ease::OutBack}, {1.2f, 2}, {1.45f, 1}},
       .flash = {{0.6f, 1}, {0.85f, 0}},
       .tremble = {{0, 2}, {0.58f, 14}, {0.62f, 0}},
       .spotlight = {{0.1f, 0}, {0.5f, 1}, {1.2f, 1}, {1.45f, 0}},
       .haloSize = 1.35f,
       .bursts = 5},
  }};
  return kEntrances.at(grandeur);
}

// Poses the parts of one cell.
class Flourish : public Component {
 public:
  Flourish(Image& halo, Image& ring, Node& tile, Image& veil)
      : halo_(halo), ring_(ring), tile_(tile), veil_(veil) {}

  // Sets the parts from the arguments alone and remembers nothing between calls, so any moment can
  // be posed on its own.
  void Pose(int grandeur, int color, float time) const {
    const Entrance& entrance = EntranceOf(grandeur);
    const float scale = entrance.scale(time);
    const float since = time - entrance.climax;
    const Node& cell = *node().parent();
    // The shift is in the cell's own units, hence the division: a cell 300 away at scale 0.5 needs
    // -600 to cancel its offset at a spotlight of 1.
    node().SetAnchoredPosition(-cell.localPosition() / cell.scale().x * entrance.spotlight(time));
    // The cosine narrows the tile as if it turned about its upright axis: a mere line at 90
    // degrees, mirrored at 180. From 720 down to 0 it makes two full turns.
    tile_.SetScale({scale * std::cos(entrance.turn(time) * kRadiansPerDegree), scale});
    tile_.SetRotation(entrance.tremble(time) * std::sin(time * 70));
    veil_.color.a = entrance.flash(time);
    veil_.SetActive(veil_.color.a > 0);

    const float spread = std::clamp(since / 0.5f, 0.0f, 1.0f);
    // The ring lives for half a second after the climax, growing to 1 + grandeur times its size,
    // so to 4 at grandeur 3, as it fades.
    ring_.SetActive(grandeur > 0 && since >= 0 && spread < 1);
    ring_.node().SetScale(1 + Eased(Ease::OutCubic, spread) * static_cast<float>(grandeur));
    ring_.color = Tint(color, time).WithAlpha(1 - spread);

    halo_.SetActive(entrance.haloSize > 0 && since >= 0);
    halo_.node().SetScale(entrance.haloSize * scale);
    Shine(color, time);
  }

  // Shared with the afterglow, which goes on from kEntranceSeconds so that nothing jumps at the
  // handover. In its 6 seconds the halo turns once and the rainbow 6 / 1.5 = 4 times, both whole
  // numbers, so the loop has no seam.
  void Shine(int color, float time) const {
    halo_.color = Tint(color, time).WithAlpha(0.75f);
    halo_.node().SetRotation(-360 * time / kHaloTurnSeconds);
  }

  void Release(int grandeur, int color) {
    // Few cells ever need more than one or two of the seven.
    Particles*& burst = bursts_.at(color - 1);
    if (burst == nullptr) burst = &kit::Group(node(), Place::Fill()).Add<Particles>(Burst(color));
    // From where the cell stands now, and behind every cell of the draw, so that it covers no neighbour's
    // grade. The cells stand on anchors side by side.
    Node& spray = burst->node();
    // A used spray still hangs among the cells in its old pose, perhaps doubled in scale. It goes
    // back under this cell and has its place and scale reset first, or the doubling would build up
    // from draw to draw.
    spray.SetParent(node());
    spray.SetPlace(Place::Fill());
    spray.SetScale(1);
    Node& cells = *node().parent()->parent()->parent();
    spray.SetParentKeepingWorldPose(cells);
    spray.SetSiblingIndex(0);
    if (grandeur == gacha::kGrandest) spray.SetScale(spray.scale() * 2);
    for (int wave = 0; wave < EntranceOf(grandeur).bursts; ++wave) burst->Play();
    if (grandeur == gacha::kGrandest) Hub().PopSound(clip::kSuccess);
  }

 private:
  static Color Tint(int color, float time) {
    return color == kHologram ? Rainbow(time / kEntranceSeconds) : kit::ShadesOf(kit::GradeTone(color)).top;
  }

  Image& halo_;
  Image& ring_;
  Node& tile_;
  Image& veil_;
  std::array<Particles*, kit::kGradeColors> bursts_{};
};

void AddEntrances(Animator& animator, Flourish& look) {
  // Ring and halo stay hidden at grandeur 0, so the colour 1 passed here never shows.
  animator.AddClip("show", kEntranceSeconds, [&look](float time) { look.Pose(0, 1, time); });
  for (int color = 1; color <= kit::kGradeColors; ++color) {
    const std::string afterglow = "afterglow_" + gacha::ReturnColor(color);
    animator
        .AddClip(afterglow, kHaloTurnSeconds,
                 [&look, color](float time) { look.Shine(color, kEntranceSeconds + time); })
        .Loop();
    for (int grandeur = 1; grandeur <= gacha::kGrandest; ++grandeur) {
      animator
          .AddClip(gacha::RevealTrigger(grandeur, color), kEntranceSeconds,
                   [&look, grandeur, color](float time) { look.Pose(grandeur, color, time); })
          .At(EntranceOf(grandeur).climax, [&look, grandeur, color] { look.Release(grandeur, color); })
          .Then(afterglow);
    }
  }
}

}  // namespace

const Picture& GachaCellFrame(int color) {
  return kit::PlatePicture(kit::Finish::Raised, kit::GradeTone(color), 40, kGachaCellSize);
}

void BuildGachaCell(Node& root) {
  root.SetPlace(Place::Sized(kGachaCellSize, kGachaCellSize));
  auto& cell = root.Add<EquipItemBox>();
  // The entrances move this group and not the root, so the cell's own position stays as it was
  // set. Halo and ring come before the tile, so they lie behind it.
  Node& body = kit::Group(root);
  Image& halo = kit::Icon(body, Place::Fill(-130), "rays");
  Image& ring = kit::Icon(body, Place::Fill(), "ring");

  Node& tile = BIND(cell, box, kit::Icon(body, Place::Fill())).node();
  cell.box->preserveAspect = false;
  kit::Icon(tile, Place::Fill(8), "glow").color.a = 0.7f;
  BIND(cell, item, kit::Icon(tile, Place::Fill(22, 16, 22, 28)));
  BIND(cell, grade, kit::Label(tile, Place::BottomLeft(14, 6, 150, 74), "", kit::kHuge.Sized(54).Left()));
  Node& best =
      kit::Plate(tile, Place::TopRight(-6, -8, 140, 54), kit::Finish::Flat, kit::Tone::Red, 27).node();
  kit::Label(best, Place::Fill(10, 0, 10, 0), Tr(kBestText), kit::kBold.Sized(36));
  BIND(cell, line, kit::Pulse(best, 0.1f));
  // Last in the tile, so that the flash covers everything on it; the 40 matches the one in
  // GachaCellFrame.
  Image& veil = kit::Rounded(tile, Place::Fill(), kit::kWhite, 40);

  AddEntrances(BIND(cell, myAnim, root.Add<Animator>()), body.Add<Flourish>(halo, ring, tile, veil));
}

}  // namespace gorvik
