/*
 * Builds what is seen during a challenge: the clock, the goal, the scale, the opening banner and
 * the cheers. BuildChallengeHud creates the vignette first, because the clock's alarm tints it,
 * and then the parts of the play display, followed by the banner and cheers in the pages layer.
 * All of them bind their changing parts to the same ChallengeModeManager, and those that come and
 * go start hidden.
 */
#include "events/challenge_mode_manager.h"
#include "scenes/challenge/challenge_pieces.h"
#include "scenes/kit/kit.h"
#include "scenes/main/layers.h"
#include "scenes/main/layout.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;

constexpr int kTitleText = 1050000;
constexpr int kGoText = 1050001;
constexpr int kGoalReachedText = 1050002;
constexpr int kHintText = 1050003;
constexpr int kGiveUpText = 1050004;

constexpr Color kShade = kit::kInk.WithAlpha(0.6f);
constexpr Color kAlarm = Color::Hex(0xff1f3d);

// In the last seconds the clock and the edges of the screen beat red.
Animator& AddAlarm(Node& host, Image& vignette, Text& time, Node& clock) {
  constexpr float kBeat = 0.5f;
  auto& animator = host.Add<Animator>();
  // The clip of no length restores everything that the alarm changes. A property added to the
  // alarm must be reset here too, or it would stay as the last beat left it.
  animator.AddDefaultClip("calm", 0, [&](float) {
    vignette.color = kShade;
    time.SetTextColor(kit::kWhite);
    time.node().SetScale(1);
    clock.SetRotation(0);
  });
  // A beat jumps to its peak within 0.08 s and dies down by 0.5 s. The curve is local to this
  // function, so the clip below captures it by value, while the images and texts outlive the call
  // and are held by reference.
  const Curve beat{{0, 0}, {0.08f, 1, Ease::OutQuad}, {kBeat, 0}};
  animator
      .AddClip("alarm", kBeat,
               [&, beat](float t) {
                 vignette.color = kAlarm.WithAlpha(Lerp(0.45f, 0.95f, beat(t)));
                 time.SetTextColor(kit::kCoral);
                 time.node().SetScale(1 + 0.2f * beat(t));
                 // Eight pi in half a second are four full swings, up to 12 degrees each way. The
                 // last one ends at zero, so the loop repeats without a jerk.
                 clock.SetRotation(12 * std::sin(t / kBeat * 8 * kPi));
               })
      .Loop();
  animator.AddBool("timeover", "alarm", "calm");
  return animator;
}

void BuildClock(Node& top, Image& vignette, ChallengeModeManager& challenge) {
  // Its upper corners and its sides lie outside the screen.
  kit::Panel(top, Place::TopBar(-40, layout::kTopBarHeight + 44, -8), Tone::Navy, 30);
  Node& bar = kit::Group(top, Place::Top(0, 0, 720, layout::kTopBarHeight - 6));
  BIND(challenge, timeGauge, kit::Gauge(bar, Place::Left(76, 0, 420, 44), Tone::Orange).fill);
  // The clock is added after the gauge so as to overlap it: the gauge starts at 76, and the clock
  // reaches to 18 + 84 = 102.
  Node& clock = kit::Icon(bar, Place::Left(18, 0, 84, 84), "challenge_alarm").node();
  Text& time =
      BIND(challenge, timeCount, kit::Label(bar, Place::Right(16, 0, 196, 84), "", kit::kHuge.Sized(56)));
  BIND(challenge, myAnim, AddAlarm(bar, vignette, time, clock));
}

// It hangs from under the clock's bar, which is drawn over its top.
void BuildGoal(Node& top, ChallengeModeManager& challenge) {
  constexpr float kTuckedUnder = 26;
  // The card starts 26 units higher and is 26 taller than what is seen of it. Its upper contents
  // are pushed down by the same amount to clear the bar, and the prize by half of it, to sit in
  // the middle of the visible 136 units.
  Node& card = kit::Plate(top, Place::Top(0, 118 - kTuckedUnder, 660, 136 + kTuckedUnder), Finish::Raised,
                          Tone::Cream, 30)
                   .node();
  BIND(challenge, bannerText,
       kit::Label(card, Place::TopLeft(24, 10 + kTuckedUnder, 480, 46), "", kit::kHeading.Sized(32)));
  const kit::GaugeView gauge = kit::Gauge(card, Place::BottomLeft(20, 24, 520, 52), Tone::Green);
  BIND(challenge, weightGauge, gauge.fill);
  BIND(challenge, weightPercent, gauge.label);
  Node& prize = kit::Group(card, Place::Right(4, 4 - kTuckedUnder / 2, 136, 136));
  kit::Rays(prize, Place::Sized(190, 190));
  kit::Wiggle(BIND_NEXT(challenge, binIcon, kit::Icon(prize, Place::Fill(6))).node());
}

// The scale takes the sell button's place, and the give-up button the fever button's.
void BuildControls(Node& hud, ChallengeModeManager& challenge) {
  // The row and the scale use the same layout constants as the main screen, so a change there
  // moves both.
  Node& row = kit::Group(hud, layout::kSkillBar);
  Node& scale = kit::Plate(row, layout::kSellButton, Finish::Raised, Tone::Navy, 30).node();
  kit::Icon(scale, Place::Left(20, 4, 80, 80), "weight");
  Text& weight =
      kit::Label(scale, Place::Fill(108, 14, 24, 22), "", kit::kHuge.Sized(54).Colored(kit::kYellow));
  BIND(challenge, nowWeight, weight);
  BIND(challenge, weightAnim, kit::Punch(weight.node()));
  BIND(challenge, giveupButton,
       kit::HudButton(row, Place::BottomLeft(28, 8, 112, 112), "challenge_white_flag", Tr(kGiveUpText),
                      Tone::Red)
           .button);

  // The strip slides up from below by its own height, so it starts just outside the screen.
  Node& bottom = kit::SlideIn(kit::Group(hud, layout::kTabBar), {0, -layout::kTabBarHeight});
  kit::Plate(bottom, Place::Fill(-8, 4, -8, -40), Finish::Raised, Tone::Navy, 30);
  Node& hint = kit::Group(bottom, Place::Center(0, -4, 680, 96));
  kit::Pulse(kit::Icon(hint, Place::Left(8, 0, 76, 76), "finger").node(), 0.2f, 0.3f);
  kit::Label(hint, Place::Fill(100, 0, 0, 0), Tr(kHintText), kit::kLight.Sized(27).Wrapped());
}

// A chequered band that sweeps across the screen.
void BuildReadyBanner(Node& layer, ChallengeModeManager& challenge) {
  Node& ready = BIND(challenge, readyUI, kit::Hidden(kit::Group(layer)));
  Node& band = kit::Group(ready, Place::Center(0, 60, 720, 470));
  // Far wider than the 720 units of the content, so that the ends stay out of sight when the band
  // is tilted.
  kit::Solid(band, Place::Sized(4800, 470), kit::kInk.WithAlpha(0.92f));
  // The checkers are centred on the band's edges, at half of its height of 470. Three strips of
  // 1200 side by side cover 3600 units.
  for (float y : {-235.0f, 235.0f}) {
    for (float x : {-1200.0f, 0.0f, 1200.0f})
      kit::Icon(band, Place::Center(x, y, 1200, 40), "challenge_checkers");
  }
  Node& content = kit::Group(band);
  kit::Rays(content, Place::Center(0, 0, 400, 400), kit::kSky.WithAlpha(0.7f));
  BIND_NEXT(challenge, binIcon, kit::Icon(content, Place::Center(0, 6, 200, 200)));
  kit::Label(content, Place::Top(0, 26, 640, 100), Tr(kTitleText),
             kit::kHuge.Sized(76).Colored(kit::kYellow));
  BIND(challenge, readyPageTitle,
       kit::Label(content, Place::Bottom(0, 30, 640, 104), "", kit::kTitle.Sized(38).Wrapped()));

  // The band snaps open in 0.25 s, stays, and closes from 1.85 s to 2 s. Its content flies in from
  // the right by 0.4 s, drifts slowly from 14 to -14, and is gone to the left at 1.9 s, before the
  // band has closed.
  const Curve height{{0, 0.05f}, {0.25f, 1, Ease::OutBack}, {1.85f, 1}, {2, 0.05f, Ease::InQuad}};
  const Curve x{
      {0.1f, 900}, {0.4f, 14, Ease::OutCubic}, {1.7f, -14, Ease::Linear}, {1.9f, -900, Ease::InQuad}};
  band.SetRotation(3);
  band.Add<Animator>().AddDefaultClip("sweep", 2, [&band, &content, height, x](float t) {
    band.SetScale({1, height(t)});
    content.SetAnchoredPosition({x(t), 0});
  });
}

// A word that slams onto the screen and fades after `seconds`.
Animator::Clip& Stamp(Node& parent, const std::string& word, Color color, float seconds) {
  // The clip is returned so that the caller can add what happens at its end.
  Node& stamp = kit::Group(parent, Place::Center(0, 170, 660, 180));
  kit::Rays(stamp, Place::Sized(560, 560), color.WithAlpha(0.8f));
  kit::Label(stamp, Place::Fill(), word, kit::kHuge.Sized(128).Colored(color));
  stamp.SetRotation(6);
  auto& group = stamp.Add<CanvasGroup>();
  const Curve scale{{0, 0.3f}, {0.25f, 1, Ease::OutBack}};
  // The fade takes the last 0.2 s, so `seconds` must be longer than that; above 0.45 the slam is
  // also over before the fade begins. With 0.8 the word is solid until 0.6.
  const Curve alpha{{seconds - 0.2f, 1}, {seconds, 0}};
  return stamp.Add<Animator>().AddDefaultClip("slam", seconds, [&stamp, &group, scale, alpha](float t) {
    stamp.SetScale(scale(t));
    group.alpha = alpha(t);
  });
}

void BuildCheers(Node& layer, ChallengeModeManager& challenge) {
  Node& go = BIND(challenge, goSign, kit::Hidden(kit::Group(layer)));
  // The sign switches itself off when its clip ends, so it needn't be hidden by the mode.
  Stamp(go, Tr(kGoText), kit::kMint, 0.8f).AtEnd([&go] { go.SetActive(false); });

  Node& cheer = BIND(challenge, clearParticle, kit::Hidden(kit::Group(layer)));
  // The game is decided, so nothing more is pressed.
  kit::Cover(cheer, 0);
  for (float x : {-240.0f, 0.0f, 240.0f}) kit::Confetti(cheer, Place::Center(x, 0, 120, 40));
  Stamp(cheer, Tr(kGoalReachedText), kit::kYellow, 2.2f);
}

}  // namespace

void BuildChallengeHud(OnPlayScene& scene, ChallengeModeManager& challenge) {
  Image& vignette = kit::Icon(scene.fieldEffects, Place::Fill(), "challenge_vignette");
  // Stretched to the shape of the screen, so that the dark rim meets all four edges.
  vignette.preserveAspect = false;
  BIND(challenge, backUI, kit::Hidden(vignette));

  Node& hud = BIND(challenge, gameUI, kit::Hidden(kit::Group(scene.pages)));
  // The card under the clock ends at 92 + 162 = 254 units from the top, so a shift of 260 takes
  // all of it out of view before it slides in.
  Node& top = kit::SlideIn(kit::Group(hud), {0, 260});
  // The goal must come before the clock, whose bar then hides the tucked-in top of the card.
  BuildGoal(top, challenge);
  BuildClock(top, vignette, challenge);
  BuildControls(hud, challenge);
  BuildReadyBanner(scene.pages, challenge);
  BuildCheers(scene.pages, challenge);
}

}  // namespace gorvik
