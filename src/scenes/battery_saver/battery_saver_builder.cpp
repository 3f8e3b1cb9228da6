/*
 * Builds the screen that covers the game while the battery is being saved. BuildBatterySaver makes
 * the manager, then a hidden page in the covers layer with a popup component on it, and hands that
 * popup to the helpers that draw the clock, the charge, the earnings and the slider. They bind the
 * labels and images that change into the popup's fields, which is why several texts start empty.
 * The order of the calls is the order of drawing: the sky comes first and the black sleep cover
 * last.
 */
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "ui/battery_save_mode_manager.h"
#include "ui/battery_save_mode_popup.h"
#include "ui/bottom_menu_manager.h"
#include "ui/bouncing_image.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;

constexpr int kTitleText = 1050200;
constexpr int kEarnedText = 1050201;
constexpr int kSlideText = 1050202;

constexpr Color kNightTop = Color::Hex(0x05060f);
constexpr Color kNightBottom = Color::Hex(0x171b3d);
constexpr Color kMoonlight = Color::Hex(0xb9c2f0);

// Nothing here is animated: while the saver is on, the window draws twice a second.
void BuildNightSky(Node& page) {
  kit::Backdrop(page, Place::Fill(), kNightTop, kNightBottom);
  constexpr Vec2 kStars[] = {{-280, 470}, {-150, 400}, {190, 450}, {295, 330},
                             {-305, 240}, {270, 130},  {-250, 70}};
  // The size swaps between 22 and 36 from star to star, since 58 - 22 is 36 and 58 - 36 is 22.
  float size = 22;
  for (Vec2 at : kStars) {
    kit::Icon(page, Place::Center(at.x, at.y, size, size), "sparkle").color = kMoonlight.WithAlpha(0.6f);
    size = 58 - size;
  }
  kit::Icon(page, Place::Center(0, 390, 340, 340), "glow").color = kit::kYellow.WithAlpha(0.25f);
  kit::Icon(page, Place::Center(0, 390, 150, 150), "saver_moon");
}

void BuildBattery(Node& strip, BatterySaveModePopup& popup) {
  // The outline is a light plate with a dark one laid 4 units inside it. The charge bar sits 8
  // units in, which leaves a dark gap of 4 all round.
  Node& cell = kit::Rounded(strip, Place::TopRight(44, 40, 84, 44), kMoonlight, 10).node();
  kit::Rounded(cell, Place::Right(-9, 0, 7, 18), kMoonlight, 3);
  kit::Rounded(cell, Place::Fill(4), kNightTop, 7);
  BIND(popup, batteryFill, kit::Rounded(cell, Place::Fill(8), kit::kWhite, 4)).fillMethod =
      FillMethod::Horizontal;
  BIND(popup, chargedIcon, kit::Icon(cell, Place::Sized(40, 40), "saver_bolt"));
  BIND(popup, battery, kit::Label(strip, Place::TopRight(140, 40, 120, 44), "", kit::kLight.Right()));
  popup.batteryFull = kit::kMint;
  popup.batteryLow = kit::kYellow;
}

void BuildBoard(Node& strip, BatterySaveModePopup& popup) {
  kit::Label(strip, Place::Center(0, 260, 600, 50), Tr(kTitleText),
             kit::kLight.Sized(34).Colored(kMoonlight));
  BIND(popup, nowTime, kit::Label(strip, Place::Center(0, 150, 520, 160), "", kit::kLight.Sized(120)));
  Node& card = kit::Rounded(strip, Place::Center(0, -130, 580, 330), kMoonlight.WithAlpha(0.1f), 36).node();
  BIND(popup, stage, kit::Label(card, Place::TopBar(24, 56, 24), "", kit::kLight.Sized(38)));
  kit::Label(card, Place::TopBar(98, 36, 24), Tr(kEarnedText), kit::kLight.Sized(24).Colored(kMoonlight));
  const kit::PriceView earned = kit::Counter(card, Place::Top(0, 146, 380, 80), "coin");
  earned.label.SetStyle(kit::kLight.Sized(46).Colored(kit::kYellow));
  BIND(popup, coin, earned.label);
  BIND(popup, status, kit::Label(card, Place::BottomBar(30, 44, 24), "", kit::kLight));
  popup.autoOn = kit::kMint;
  popup.autoOff = kit::kCoral;
}

void BuildSlider(Node& strip, BatterySaveModePopup& popup) {
  Node& track =
      kit::Rounded(strip, Place::Bottom(0, 110, 580, 120), kMoonlight.WithAlpha(0.16f), kit::kPill).node();
  // The margins keep the hint clear of both ends: the knob reaches 8 + 104 = 112 from the left,
  // and the lock 30 + 64 = 94 from the right.
  kit::Label(track, Place::Fill(130, 10, 116, 10), Tr(kSlideText), kit::kLight.Wrapped());
  Image& target = kit::Icon(track, Place::Right(30, 0, 64, 64), "lock");
  Node& knob = kit::Plate(track, Place::Left(8, 0, 104, 104), Finish::Glossy, Tone::Green, kit::kPill).node();
  kit::Icon(knob, Place::Center(0, 3, 56, 56), "arrow_right");
  auto& slider = knob.Add<UnlockIcon>();
  knob.HeldBy(popup, "slider");
  slider.manager = &popup;
  BIND(slider, targetPoint, target);
}

void BuildSleepCover(const OnPlayScene& scene, Node& page, BatterySaveModePopup& popup) {
  // Being the last thing added to the page, this opaque black lies over all the rest once it is
  // shown, the slider included.
  Node& cover = BIND(popup, sleepMode, kit::Hidden(kit::Solid(page, Place::Fill(), Color{0, 0, 0})).node());
  Image& moon = kit::Icon(cover, Place::Sized(120, 120), "saver_moon");
  moon.color.a = 0.5f;
  auto& drift = moon.node().Add<BouncingImage>();
  drift.speed = 16;
  // The menu manager is dereferenced here, so the builder that puts it in the hub has to run
  // before this one.
  drift.canvas = &scene.hub.bottomMenuManager->node();
}

}  // namespace

void BuildBatterySaver(OnPlayScene& scene) {
  auto& saver = AddManager<BatterySaveModeManager>(scene);
  scene.hub.batterySaveModeManager = &saver;
  Node& page = kit::Hidden(kit::Group(scene.covers));
  BatterySaveModePopup& popup = BIND(saver, popup, page.Add<BatterySaveModePopup>());
  BuildNightSky(page);
  Node& strip = kit::CenterStrip(page);
  BuildBattery(strip, popup);
  BuildBoard(strip, popup);
  BuildSlider(strip, popup);
  BuildSleepCover(scene, page, popup);
}

}  // namespace gorvik
