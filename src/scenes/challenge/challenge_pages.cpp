/*
 * Builds the dialogs around a challenge: giving up, failing, winning, and the popup that offers to
 * equip the new bin. BuildChallengePages calls one helper per page, and each binds its root,
 * buttons and changing texts to the ChallengeModeManager, which also gets several bin pictures
 * through BIND_NEXT. AdviceCard and AddShowcase hold what pages or cards have in common.
 */
#include "events/challenge_mode_manager.h"
#include "scenes/challenge/challenge_pieces.h"
#include "scenes/kit/kit.h"
#include "scenes/main/layers.h"
#include "ui/clips.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kGiveUpText = 1050004;
constexpr int kPausedText = 1050005;
constexpr int kGiveUpQuestionText = 1050006;
constexpr int kKeepGoingText = 1050007;
constexpr int kFailTitleText = 1050010;
constexpr int kFailAdviceText = 1050011;
constexpr int kBinAdviceText = 1050012;
constexpr int kBinButtonText = 1050013;
constexpr int kGachaAdviceText = 1050014;
constexpr int kGachaButtonText = 1050015;
constexpr int kTapAdviceText = 1050016;
constexpr int kCloseText = 1050017;
constexpr int kClearTitleText = 1050020;
constexpr int kClaimText = 1050021;
constexpr int kClaimDoubleText = 1050022;
constexpr int kNewBinText = 1050023;
constexpr int kEquipText = 1050024;

void BuildGiveUpPage(Node& layer, ChallengeModeManager& challenge) {
  const kit::PopupView page = kit::Dialog(layer, Tr(kPausedText), {620, 500});
  // BIND hands back the page's root, so the component that plays the popup sound is added to the
  // same node that gets shown.
  BIND(challenge, giveupPage, page.root).Add<EnableSoundPopup>(clip::kPopup);
  kit::Wiggle(kit::Icon(page.body, Place::Top(0, 6, 130, 130), "challenge_white_flag").node());
  kit::Label(page.body, Place::TopBar(144, 124), Tr(kGiveUpQuestionText), kit::kBody);
  // The last two numbers are the button's column and the number of columns: giving up stands first
  // of two, and going on second.
  BIND(challenge, giveupSureBtn,
       kit::TextButton(page.body, kit::PopupButtonPlace(page.body, 0, 2), Tr(kGiveUpText), Tone::Red).button);
  BIND(challenge, giveupCancleBtn,
       kit::TextButton(page.body, kit::PopupButtonPlace(page.body, 1, 2), Tr(kKeepGoingText)).button);
}

// One of the fail page's two cards. Its foot is left free for a button.
Node& AdviceCard(Node& row, int column, const std::string& picture, int text, Tone tone) {
  Node& card = kit::Card(row, Place::Column(column, 2, 16)).node();
  kit::Slot(card, Place::Top(0, 20, 132, 132), picture, "", tone);
  // The text must stay the last child that is added here, because BuildFailPage finds it by that
  // position.
  kit::Label(card, Place::TopBar(160, 124, 14), Tr(text), kit::kBody.Sized(24));
  return card;
}

Button& AdviceButton(Node& card, int text) {
  return kit::TextButton(card, Place::BottomBar(22, 88, 18), Tr(text)).button;
}

void BuildFailPage(Node& layer, ChallengeModeManager& challenge) {
  const kit::PopupView page = kit::Dialog(layer, Tr(kFailTitleText), {660, 820}, Tone::Red);
  BIND(challenge, failUI, page.root);
  const kit::GaugeView gauge = kit::Gauge(page.body, Place::TopLeft(0, 30, 492, 54), Tone::Orange);
  BIND(challenge, failGauge, gauge.fill);
  BIND(challenge, failWeight, gauge.label);
  // Continues the mode's series of bin pictures, after the goal's and the banner's. The order of
  // the builders therefore sets the order of that series.
  BIND_NEXT(challenge, binIcon, kit::Icon(page.body, Place::TopRight(0, 0, 112, 112)));
  kit::Label(page.body, Place::TopBar(120, 52), Tr(kFailAdviceText), kit::kHeading);

  Node& cards = kit::Group(page.body, Place::TopBar(186, 406));
  Node& bin = AdviceCard(cards, 0, "2002_icon", kBinAdviceText, Tone::Teal);
  BIND(challenge, trashCanPageBtn, AdviceButton(bin, kBinButtonText));
  Node& gacha = AdviceCard(cards, 1, "ticket_guardian", kGachaAdviceText, Tone::Purple);
  BIND(challenge, failPageNormal, gacha);
  BIND(challenge, missionGachaButton, AdviceButton(gacha, kGachaButtonText));
  // This card stands in the same column as the gacha card, so just one of the two should be
  // visible at a time.
  Node& tapping = AdviceCard(cards, 1, "finger", kTapAdviceText, Tone::Gold);
  BIND(challenge, failPageLowLevel, tapping);
  // This card has no button, so its text may run down to 22 units above the foot. In a card 406
  // high that gives it 406 - 160 - 22 = 224 units in place of 124.
  tapping.child(tapping.childCount() - 1).SetPlace(Place::Fill(14, 160, 14, 22));

  BIND(challenge, missionFailButton,
       kit::TextButton(page.body, kit::PopupButtonPlace(page.body), Tr(kCloseText), Tone::Blue).button);
}

// The won bin in a burst of light.
void AddShowcase(Node& body, float height, ChallengeModeManager& challenge) {
  // The rays and the glow are larger than the stage and are cut off by the masked group. The bin
  // is added to the stage itself, outside that group, so its bobbing isn't clipped. It is 60 units
  // smaller than the stage is high: 250 for a height of 310.
  Node& stage = kit::Plate(body, Place::TopBar(4, height), kit::Finish::Flat, Tone::Blue, 26).node();
  Node& light = kit::Group(stage, Place::Fill(10));
  light.masksChildren = true;
  kit::Rays(light, Place::Sized(640, 640), kit::kWhite.WithAlpha(0.75f));
  kit::Icon(light, Place::Sized(height, height), "glow").color = kit::kYellow;
  kit::Bob(BIND_NEXT(challenge, binIcon, kit::Icon(stage, Place::Sized(height - 60, height - 60))).node());
}

void BuildClearPage(OnPlayScene& scene, ChallengeModeManager& challenge) {
  const kit::PopupView page = kit::Dialog(scene.pages, Tr(kClearTitleText), {640, 720}, Tone::Gold);
  BIND(challenge, clearUI, page.root);
  // Its cover only blocks; the dimming lies under the top bar.
  BIND(challenge, clearShade, kit::Hidden(kit::Cover(scene.bottomPages)));
  // Child 0 is the dialog's own cover. It is made clear but stays in place, so it still blocks
  // taps while clearShade does the dimming in a lower layer.
  page.root.child(0).Get<Image>().color.a = 0;
  // The trophy hangs on the panel, not on the body. At -170 with a height of 150, it ends 20 units
  // above the panel's top edge.
  kit::Wiggle(kit::Icon(*page.body.parent(), Place::Top(0, -170, 150, 150), "challenge_trophy").node());
  AddShowcase(page.body, 310, challenge);
  // The body is stacked by hand: the showcase ends at 4 + 310 = 314, the name runs from 324 to
  // 408, and the reward starts at 416. A taller showcase means moving the rest down.
  BIND(challenge, rewardName, kit::Label(page.body, Place::TopBar(324, 84), "", kit::kBody.Sized(32)));
  const kit::PriceView reward = kit::Counter(page.body, Place::Top(0, 416, 220, 66), "gem");
  reward.label.SetStyle(kit::kTitle);
  BIND(challenge, rewardMoney, reward.label);
  BIND(challenge, rewardButton,
       kit::TextButton(page.body, kit::PopupButtonPlace(page.body, 0, 2), Tr(kClaimText)).button);
  BIND(challenge, rewardVideoButton,
       kit::PriceButton(page.body, kit::PopupButtonPlace(page.body, 1, 2), "video", Tr(kClaimDoubleText),
                        Tone::Blue)
           .button);
  for (float x : {-310.0f, 310.0f}) kit::Confetti(*page.body.parent(), Place::Center(x, 220, 40, 40));
}

void BuildNewBinPopup(Node& layer, ChallengeModeManager& challenge) {
  const kit::PopupView page = kit::Dialog(layer, Tr(kNewBinText), {580, 680}, Tone::Green);
  // Like the give-up page, it plays the popup sound when it is enabled.
  BIND(challenge, popup, page.root).Add<EnableSoundPopup>(clip::kPopup);
  AddShowcase(page.body, 380, challenge);
  BIND(challenge, newBinName, kit::Label(page.body, Place::TopBar(400, 60), "", kit::kHeading.Sized(38)));
  // The pulse works on a group around the button, which leaves the button's own scale free.
  Node& action = kit::Pulse(kit::Group(page.body, kit::PopupButtonPlace(page.body)), 0.05f);
  BIND(challenge, equipBtn, kit::TextButton(action, Place::Fill(), Tr(kEquipText)).button);
}

}  // namespace

// The pages share one layer, so a later one lies over an earlier one. Changing the order of these
// calls would also change the order of the bin pictures: fail page, clear page, new bin.
void BuildChallengePages(OnPlayScene& scene, ChallengeModeManager& challenge) {
  BuildGiveUpPage(scene.pages, challenge);
  BuildFailPage(scene.pages, challenge);
  BuildClearPage(scene, challenge);
  BuildNewBinPopup(scene.pages, challenge);
}

}  // namespace gorvik
