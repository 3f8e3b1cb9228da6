/*
 * Builds the button that opens the challenge, with its lock, its resting state and its notice dot,
 * and the two passing notices that explain a refusal. The button's parts are bound to
 * ChallengeButton, the resting state to the mode, and the notices to the hub.
 */
#include "ui/challenge_button.h"

#include "core/game_manager.h"
#include "events/challenge_mode_manager.h"
#include "scenes/challenge/challenge_pieces.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/passing_notice.h"
#include "scenes/main/layers.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

constexpr int kNotDuringFeverText = 1040060;

}  // namespace

void BuildChallengeButton(OnPlayScene& scene, ChallengeModeManager& mode) {
  GameManager& hub = scene.hub;
  Node& slot = scene.hud.challengeButton;
  auto& challenge = BIND(*hub.bottomMenuManager, challengeBtn, slot.Add<ChallengeButton>());
  const kit::ButtonView view = kit::HudButton(slot, Place::Fill(), "", "", kit::Tone::Gold);
  BIND(challenge, myBtn, view.button);
  BIND(challenge, myImg, *view.icon);
  BIND(challenge, myText, *view.label);

  // Both let taps through, so that the button can say why it refuses.
  const kit::LockView lock = kit::HudLock(view);
  BIND(challenge, locked, lock.shade);
  BIND(challenge, lockedLevel, lock.condition);
  Node& rest = BIND(
      mode, unableChallengeBtn,
      kit::Hidden(kit::Rounded(view.face, Place::Fill(0, 0, 0, -4), kit::kInk.WithAlpha(0.62f), 20)).node());
  BIND(mode, unableChallengeText, kit::Label(rest, Place::Fill(4, 4, 4, 16), "", kit::kTitle));
  // The shades were added after the label and would dim it, so it is moved back to the top.
  view.label->node().SetAsLastSibling();
  BIND(challenge, notice, kit::Dot(slot, {-4, -2}));

  // PassingNotice returns its text, and the notice itself is the parent. The first one starts
  // empty and also binds its text, so that the words can be set later; the second has a fixed
  // message.
  BIND(hub, challengePopup,
       *BIND(hub, challengePopupText, kit::PassingNotice(scene.popups, "")).node().parent());
  BIND(hub, challengeFeverErrorPopup,
       *kit::PassingNotice(scene.popups, Tr(kNotDuringFeverText)).node().parent());
}

}  // namespace gorvik
