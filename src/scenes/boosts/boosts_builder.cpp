/*
 * Builds the boost controls of the main screen: the power-up button, the auto button and the speed
 * button under it. BuildBoosts creates the BuffManager first, because the power-up button reads it
 * from the hub, and finishes with the offer pages and the balloon. Each button binds its changing
 * parts into the component that runs it.
 */
#include "core/auto_btn.h"
#include "data/text.h"
#include "progression/auto_power_icon.h"
#include "progression/buff_manager.h"
#include "scenes/boosts/boost_pieces.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "scenes/main/layout.h"
#include "services/reward_video_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;
using layout::kSideButtonSize;

constexpr int kBoostText = 1060100;
constexpr int kAutoText = 1060101;
constexpr int kSpeedText = 1060102;

void BuildPowerUpButton(OnPlayScene& scene) {
  BuffManager& boosts = *scene.hub.buffManager;
  boosts.rvIconSprites = {"hud_boost_0", "hud_boost_1", "hud_boost_2", "hud_boost_3"};
  // The first picture comes from the list filled above, so the list must be set before the button
  // is made.
  const kit::ButtonView view =
      kit::HudButton(scene.hud.boostButton, Place::Fill(), boosts.rvIconSprites[0], Tr(kBoostText));
  boosts.onPageBtn = view.icon;
  view.button.HeldBy(boosts, "onPageBtn");
  // The page manager is looked up in the hub at the moment of the tap. It can't be captured here,
  // as BuildOfferPages, which sets it, runs later.
  view.button.onClick.AddListener([&hub = scene.hub] {
    hub.PopSound(clip::kClick);
    hub.rewardVideoManager->OpenPage();
  });
}

// A round mark on the button's upper left corner.
Node& AddMark(Node& face, Tone tone) {
  return kit::Hidden(
      kit::Plate(face, Place::TopLeft(-18, -16, 46, 46), Finish::Flat, tone, kit::kPill).node());
}

void BuildAutoButton(OnPlayScene& scene) {
  Node& root = kit::Group(scene.hud.autoButton, Place::TopBar(0, kSideButtonSize));
  auto& button = BIND(scene.hub, autoSellBtn, root.Add<AutoBtn>());
  const kit::ButtonView view = kit::HudButton(root, Place::Fill(), "hud_auto", Tr(kAutoText));
  BIND(button, myBtn, view.button);

  Image& gauge = BIND(button, gauge, kit::Rounded(view.face, Place::Fill(), Color::Hex(0x8be86a), 20));
  gauge.fillMethod = FillMethod::Vertical;
  gauge.fillAmount = 0;
  // A new child lies on top of its siblings. Moving the gauge to index 0 puts it behind the icon
  // and the text, so they stay readable as it fills.
  gauge.node().SetSiblingIndex(0);

  Node& running = BIND(button, enable, AddMark(view.face, Tone::Green));
  kit::Spin(kit::Icon(running, Place::Fill(6), "hud_running").node(), 1.6f);
  // Both marks share one corner and start hidden, so they are meant to be shown one at a time.
  Node& paused = BIND(button, pauseBtn, AddMark(view.face, Tone::Orange));
  for (const float x : {-6.0f, 6.0f}) kit::Rounded(paused, Place::Center(x, 0, 7, 20), kit::kWhite, 2);
}

void BuildSpeedButton(OnPlayScene& scene) {
  auto& icon = AddManager<AutoPowerIcon>(scene);
  scene.hub.autoPowerBtn = &icon;
  icon.iconSprites = {"hud_charge_on", "hud_charge_off"};
  // This button takes the bottom of the box whose top holds the auto button, and starts with the
  // "off" picture, index 1.
  const kit::ButtonView view = kit::HudButton(scene.hud.autoButton, Place::BottomBar(0, kSideButtonSize),
                                              icon.iconSprites[1], Tr(kSpeedText));
  BIND(icon, myBtn, view.button);
  BIND(icon, icon, *view.icon);
}

}  // namespace

void BuildBoosts(OnPlayScene& scene) {
  scene.hub.buffManager = &AddManager<BuffManager>(scene);
  BuildPowerUpButton(scene);
  BuildAutoButton(scene);
  BuildSpeedButton(scene);
  BuildOfferPages(scene);
  BuildBalloon(scene);
}

}  // namespace gorvik
