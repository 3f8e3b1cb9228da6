#include "data/data_manager.h"
#include "engine/numbers.h"
#include "progression/theme_manager.h"
#include "scenes/field/field.h"
#include "scenes/kit/kit.h"

namespace gorvik::field {
namespace {

constexpr Vec2 kBackgroundSize{10, 21};
// The strip of floor at the bottom of a room, which goes on below the picture in a tall window.
constexpr Vec2 kFloorSize{10, 3};
constexpr int kFloorsBelow = 6;
// How far up the picture the bin stands.
constexpr float kGroundShare = 500.0f / 2100;
// The room goes on so far to either side of the picture, and over it, for the widest and tallest windows.
constexpr int kRoomsEachSide = 4;

// They continue the bottom edge of each theme's picture.
constexpr std::uint32_t kGroundColors[] = {0xd9a066, 0xf3e3c8, 0xc98f5a, 0x6b7394, 0x7ccb5e, 0xb98a5c,
                                           0x8c93ad, 0x565d80, 0xeebf78, 0xe8d29a, 0xaab4cf, 0x5b479c};

// The theme's picture, once, in a room that goes on beside it, reflected above it and, by its floor, below
// it, whatever the shape of the window. The room is drawn so that its copies meet the picture and each other
// without a seam, and the floor's strips meet each other mirrored.
void LoadBackground(ThemeObject& holder) {
  constexpr float kOverlap = 0.998f;
  constexpr Vec2 kPitch = kBackgroundSize * kOverlap;
  const std::string picture = ToText(holder.id);
  const std::string room = picture + "_room";
  Node& background = holder.node().AddChild({.sizeDelta = kBackgroundSize, .pivot = {0.5f, kGroundShare}});
  for (int column = -kRoomsEachSide; column <= kRoomsEachSide; ++column) {
    const float x = static_cast<float>(column) * kPitch.x;
    for (int row = 0; row < 2; ++row) {
      const bool middle = row == 0 && column == 0;
      Node& tile = kit::Icon(background,
                             {.anchoredPosition = {x, static_cast<float>(row) * kPitch.y},
                              .sizeDelta = kBackgroundSize},
                             middle ? picture : room)
                       .node();
      if (row == 1) tile.SetScale({1, -1});
    }
    for (int strip = 0; strip < kFloorsBelow; ++strip) {
      const float y =
          -(kBackgroundSize.y + kFloorSize.y) / 2 - static_cast<float>(strip) * kFloorSize.y * kOverlap;
      Node& floor =
          kit::Icon(background, {.anchoredPosition = {x, y}, .sizeDelta = kFloorSize}, picture + "_floor")
              .node();
      if (strip % 2 == 0) floor.SetScale({1, -1});
    }
  }
}

void BuildCameraShake(GameManager& hub) {
  constexpr float kSeconds = 0.4f;
  Node& camera = Camera::main().node();
  hub.cameraShake = &camera.Add<Animator>();
  hub.cameraShake->AddClip("show", kSeconds, [&camera](float t) {
    const float left = 1 - t / kSeconds;
    camera.SetLocalPosition(Vec2{0.07f * std::sin(t * 71), 0.2f * std::cos(t * 52)} * (left * left));
  });
}

void BuildLoadingCover(OnPlayScene& scene) {
  Node& root =
      kit::Hidden(kit::Backdrop(scene.covers, Place::Fill(), Color::Hex(0x4a5fd0), kit::kInk)).node();
  auto& cover = *(scene.hub.themeLoading = &root.Add<ThemeChangeLoading>());
  root.HeldBy(scene.hub, "themeLoading");
  cover.group = &root.Add<CanvasGroup>();
  cover.group->alpha = 0;
  kit::Rays(root, Place::Center(0, 120, 900, 900), kit::kSky.WithAlpha(0.35f));
  Node& van = kit::Icon(root, Place::Center(0, 120, 400, 250), "moving_van").node();
  kit::Bob(van, {0, 6}, 0.35f);
  kit::Group(van, Place::BottomLeft(0, 20, 10, 30))
      .Add<Particles>(ParticleStyle{.picture = "puff",
                                    .size = {50, 90},
                                    .speed = {200, 320},
                                    .degrees = {160, 180},
                                    .burst = 0,
                                    .perSecond = 14,
                                    .playsOnEnable = true});
  BIND(cover, title, kit::Label(root, Place::Center(0, -150, 640, 200), "", kit::kHuge.Sized(52).Wrapped()));
}

}  // namespace

void BuildStage(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.ground = &kit::Solid(scene.world, Place::Center(0, kGroundY - 20, 200, 40), kit::kWhite);
  for (std::uint32_t rgb : kGroundColors) hub.groundColors.push_back(Color::Hex(rgb));

  hub.backgroundParent = &scene.world.AddChild(Place::Center(0, kGroundY, 0, 0));
  hub.themeManager->loadBackground = LoadBackground;
  for (const Themes::Theme& theme : Data().theme.listthemeRow) {
    auto& holder = kit::Hidden(hub.backgroundParent->AddChild()).Add<ThemeObject>();
    holder.id = ParseInt(theme.img_name);
    hub.themeManager->themes.push_back(&holder);
  }
  BuildCameraShake(hub);
  BuildLoadingCover(scene);
}

}  // namespace gorvik::field
