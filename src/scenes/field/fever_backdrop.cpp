/*
 * Builds the two halves of the fever scenery: a backdrop of cycling colour, turning rays and
 * falling pieces, and a tilted, throbbing title. Each half hangs on its own root by the bin's
 * centre, made hidden and bound to the fever manager as its background or banner, so that manager
 * must be in the hub before either is built. Within the backdrop the order of building is the
 * order of drawing, from the wash at the back to the confetti.
 */
#include "progression/fever_manager.h"
#include "scenes/field/field.h"
#include "scenes/kit/kit.h"

namespace gorvik::field {
namespace {

constexpr int kFeverTimeText = 1021005;
// Reaches past the edges of any window.
constexpr float kEverywhere = 6000;

void AddColorWash(Node& root) {
  constexpr float kSecondsPerColor = 0.9f;
  static constexpr Color kColors[] = {Color::Hex(0xff2e93, 0.6f), Color::Hex(0x7a2ef0, 0.62f),
                                      Color::Hex(0xff6a1f, 0.58f)};
  constexpr int kCount = std::size(kColors);
  Image& wash = kit::Solid(root, Place::Sized(kEverywhere, kEverywhere), kColors[0]);
  const auto pose = [&wash](float t) {
    // At t = 1.35 this is 1.5, half way from the second colour to the third. In the last beat the
    // remainder brings (2 + 1) % 3 back to the first colour, so the loop closes without a jump,
    // and it keeps the index in range even when t reaches the full 2.7 seconds.
    const float steps = t / kSecondsPerColor;
    const int from = static_cast<int>(steps);
    wash.color = Lerp(kColors[from % kCount], kColors[(from + 1) % kCount], steps - std::floor(steps));
  };
  wash.node().Add<Animator>().AddDefaultClip("cycle", kSecondsPerColor * kCount, pose).Loop();
}

// The mirroring sits on a holder above the picture that spins, so a `mirror` of -1 also reverses
// the turn as it is seen, and two sets of rays cross each other.
void AddRays(Node& root, Color color, float secondsPerTurn, float mirror) {
  Node& holder = root.AddChild();
  holder.SetScale({mirror, 1});
  Image& rays = kit::Icon(holder, Place::Sized(1900, 1900), "rays");
  rays.color = color;
  kit::Spin(rays.node(), secondsPerTurn);
}

// There is no opening burst, only a steady flow, heading within 20 degrees of straight down. At 30
// a second, with lives of 1.6 to 2.6 seconds, a shower settles at between 48 and 78 pieces.
void AddShower(Node& root, const char* picture, std::vector<Color> colors, FloatRange size, float perSecond) {
  kit::Group(root, Place::Center(0, 450, 1000, 900))
      .Add<Particles>(ParticleStyle{.picture = picture,
                                    .colors = std::move(colors),
                                    .seconds = {1.6f, 2.6f},
                                    .size = size,
                                    .speed = {180, 380},
                                    .degrees = {250, 290},
                                    .spin = {-300, 300},
                                    .endScale = 0.8f,
                                    .burst = 0,
                                    .perSecond = perSecond,
                                    .playsOnEnable = true});
}

}  // namespace

void BuildFeverBackdrop(OnPlayScene& scene) {
  Node& root = BIND(*scene.hub.feverManager, background, kit::Hidden(Scenery(scene.world, kBinCenterY)));
  kit::FadeIn(root);
  AddColorWash(root);
  AddRays(root, kit::kYellow.WithAlpha(0.8f), 9, 1);
  AddRays(root, kit::kWhite.WithAlpha(0.3f), 15, -1);
  AddShower(root, "confetti", {kit::kYellow, kit::kMint, kit::kSky, kit::kWhite}, {20, 34}, 30);
  AddShower(root, "sparkle", {kit::kYellow, kit::kWhite}, {26, 56}, 9);
  // Over the rays and the showers.
  kit::Confetti(root, Place::Center(0, 150, 300, 20)).node().SetAsLastSibling();
}

// In front of the bin, the trash that falls past it and the coins that fly up from it.
void BuildFeverTitle(OnPlayScene& scene) {
  FeverManager& fever = *scene.hub.feverManager;
  Node& root = BIND(fever, banner, kit::Hidden(Scenery(scene.world, kBinCenterY)));
  root.drawnWith = &scene.fieldTitles;
  // Narrow enough to stay clear of the buttons down both sides, in every language.
  Node& banner = kit::PopIn(kit::Group(root, Place::Center(0, 370, 390, 130)));
  banner.SetRotation(4);
  const TextStyle type = kit::kHuge.Sized(92).Colored(kit::kYellow);
  Text& title = kit::Label(banner, Place::Fill(), Tr(kFeverTimeText), type);
  fever.title = &title;
  // The throb runs on the label's own node and the pop-in on the banner, so the two do not drive
  // the same node.
  kit::Pulse(title.node(), 0.08f, 0.45f);
}

}  // namespace gorvik::field
