/*
 * Builds the gift balloon that floats on the main screen and the offer popup that belongs to it.
 * BuildBalloon makes the event manager, gives it the balloon's button and flight animator, and
 * then lets BuildOffer bind the popup's parts into the same manager. The hub's coinEffectParent
 * must be set beforehand, as it is dereferenced for the flying diamonds.
 */
#include <cmath>

#include "core/bubble_event.h"
#include "core/reward_effects.h"
#include "data/text.h"
#include "scenes/boosts/boost_pieces.h"
#include "scenes/kit/kit.h"
#include "scenes/main/layers.h"

namespace gorvik {
namespace {

constexpr int kTitleText = 1060130;
constexpr int kOfferText = 1060131;
constexpr int kTakeText = 1060132;

// It drifts in from beyond the right edge, sways, and rises out of the screen.
Animator& AddFlight(Node& balloon) {
  constexpr float kSwaySeconds = 3.2f;
  auto& animator = balloon.Add<Animator>();
  // One sway is a figure of eight, because the height swings twice while the side movement swings
  // once. At 0.8 s the phase is a quarter turn: x is 8, y is 0 and the tilt is -5. Position and
  // tilt are zero at both ends, so the loop has no jump.
  const auto sway = [&balloon](float time) {
    const float phase = time / kSwaySeconds * 2 * kPi;
    balloon.SetAnchoredPosition({8 * std::sin(phase), 7 * std::sin(2 * phase)});
    balloon.SetRotation(-5 * std::sin(phase));
  };
  // The clip lasts one second, so its time serves directly as progress. `rest` falls from 1 to 0
  // and ends at zero offset and tilt, just where the sway begins.
  const auto arrive = [&balloon](float time) {
    const float rest = 1 - Eased(Ease::OutCubic, time);
    balloon.SetAnchoredPosition(Vec2{300, -120} * rest);
    balloon.SetRotation(20 * rest);
  };
  animator.AddDefaultClip("sway", kSwaySeconds, sway).Loop();
  animator.AddClip("show", 1, arrive).Then("sway");
  // The rise starts slowly: after half a second it has covered a quarter of the way, 105 of 420
  // units.
  animator.AddClip("hide", 1, [&balloon](float time) {
    balloon.SetAnchoredPosition({0, 420 * Eased(Ease::InQuad, time)});
  });
  return animator;
}

void BuildOffer(Node& layer, BubbleEvent& event, Node& mainScreenRewards) {
  const kit::PopupView popup = kit::Popup(layer, Tr(kTitleText), {580, 700}, kit::Tone::Pink);
  // The popup closes as it pays, so its diamonds fly on behind the controls of the main screen.
  popup.root.Get<RewardsFlyBehind>().layer = &mainScreenRewards;
  BIND(event, popup, popup.root);
  BIND(event, closeBtn, *popup.close);
  kit::Rays(popup.body, Place::Top(0, -40, 380, 380));
  kit::Bob(kit::Icon(popup.body, Place::Top(0, 4, 224, 280), "gift_balloon").node(), {0, 6});
  const kit::PriceView amount = kit::Counter(popup.body, Place::Top(6, 300, 190, 68), "gem");
  BIND(event, rewardCnt, amount.label).SetStyle(kit::kTitle);
  kit::Label(popup.body, Place::TopBar(384, 96), Tr(kOfferText), kit::kBody);

  const kit::ButtonView take = kit::PriceButton(popup.body, kit::PopupButtonPlace(popup.body), "video",
                                                Tr(kTakeText), kit::Tone::Blue);
  BIND(event, getRewardBtn, take.button);
  BIND(event, rvSign, *take.icon);
  // It takes the very place of the video icon, so either sign can stand there without the label
  // moving.
  BIND(event, nonRvSign, kit::Icon(take.face, take.icon->node().place(), "no_ads"));
}

}  // namespace

void BuildBalloon(OnPlayScene& scene) {
  auto& event = AddManager<BubbleEvent>(scene);
  scene.hub.bubbleEvent = &event;
  Node& balloon = kit::Hidden(kit::Group(scene.hud.balloon));
  BIND(event, myAnim, AddFlight(balloon));
  kit::Icon(BIND(event, myBtn, kit::BareButton(balloon, Place::Fill())).node(), Place::Fill(),
            "gift_balloon");
  BuildOffer(scene.popups, event, *scene.hub.coinEffectParent);
}

}  // namespace gorvik
