/*
 * Builds the popups around a play: choosing the stake, the result, the guide, and the questions
 * for collecting and pausing. The builders wire buttons and texts to the game's fields and mostly
 * leave the reaction to the game; just the guide's buttons get their listeners here.
 * BuildEventGame calls the first three for its page. BuildMergeExtras and BuildPause work on the
 * view it returns, so they come after it.
 */
#include "scenes/events/event_popups.h"
#include "data/shared_texts.h"

#include "core/reward_effects.h"
#include "events/merge_event_game.h"
#include "events/pausable_event_game.h"
#include "scenes/kit/guardian.h"
#include "ui/guide_panel.h"

namespace gorvik {
namespace {

using namespace kit;

constexpr int kStakeTitleText = 1100013;
constexpr int kStakeHintText = 1100014;
constexpr int kLeastText = 1100015;
constexpr int kMostText = 1100016;
constexpr int kResultTitleText = 1100017;
constexpr int kResultHintText = 1100018;
constexpr int kGuideTitleText = 1100020;
constexpr int kCollectText = 1100021;
constexpr int kCollectQuestionText = 1100022;
constexpr int kKeepPlayingText = 1100023;
constexpr int kPausedText = 1100024;
constexpr int kPauseHintText = 1100025;

// Lays a hidden dark cover over a button as its child. The game shows it to mark the button as
// unavailable.
Node& GrayedOut(const Button& button) {
  return Hidden(RoundCover(button.node(), Place::Fill(), 26, 0.45f).node());
}

// The offsets -250, -142, 142 and 250 place 100 wide buttons around the 164 wide well, with gaps
// of 8 to 10.
Button& StakeButton(Node& body, float x, const std::string& caption) {
  return TextButton(body, Place::Bottom(x, 130, 100, 92), caption, Tone::Blue).button;
}

// The two answers are bound to different fields by the merge and the pause popups, so this hands
// them back by role.
struct QuestionView {
  Node& root;
  Button& collect;
  Button& keepPlaying;
};

// Asks whether to collect now or play on. The same dialog serves two cases that differ in title
// and question.
QuestionView CollectOrPlayOn(Node& parent, EventState event, int title, int question) {
  const PopupView popup = Dialog(parent, Tr(title), {620, 520}, LookOf(event).tone);
  Bob(Icon(popup.body, Place::Top(0, 6, 140, 140), LookOf(event).currency).node());
  Label(popup.body, Place::Top(0, 156, 540, 130), Tr(question), kBody);
  Button& collect =
      TextButton(popup.body, PopupButtonPlace(popup.body, 0, 2), Tr(kCollectText), Tone::Gold).button;
  // The back key presses the keep playing button, so leaving the dialog that way can't end the
  // play.
  popup.backKey.button =
      &TextButton(popup.body, PopupButtonPlace(popup.body, 1, 2), Tr(kKeepPlayingText)).button;
  return {popup.root, collect, *popup.backKey.button};
}

}  // namespace

void BuildStakePopup(Node& parent, EventGame& game) {
  const EventLook& look = LookOf(game.event);
  const PopupView popup = Popup(parent, Tr(kStakeTitleText), {660, 640}, look.tone);
  Node& body = popup.body;
  BIND(game, chargePopup, popup.root);
  BIND(game, closeBtn, *popup.close);
  Rays(body, Place::Top(0, -30, 230, 230));
  Bob(Icon(body, Place::Top(0, 14, 140, 140), look.token).node());
  Label(body, Place::Top(0, 176, 580, 120), Tr(kStakeHintText), kBody);

  Node& well = Well(body, Place::Bottom(0, 130, 164, 92), Tone::Night).node();
  BIND(game, costText, Label(well, Place::Fill(8), "", kHuge.Sized(54).Colored(kYellow)));
  // The inner BIND creates and yields the button, and the outer one binds the cover laid on it. A
  // button and its cover must stay paired.
  BIND(game, unable_Min, GrayedOut(BIND(game, setBtn_Min, StakeButton(body, -250, Tr(kLeastText)))));
  BIND(game, unable_Down, GrayedOut(BIND(game, setBtn_Down, StakeButton(body, -142, "-1"))));
  BIND(game, unable_Up, GrayedOut(BIND(game, setBtn_Up, StakeButton(body, 142, "+1"))));
  BIND(game, unable_Max, GrayedOut(BIND(game, setBtn_Max, StakeButton(body, 250, Tr(kMostText)))));
  // Not to be confused with startButton, which belongs to the start area; this one confirms the
  // stake.
  BIND(game, startBtn, TextButton(body, PopupButtonPlace(body), Tr(kPlayText)).button);
}

// Shows what a play has earned and prepares the payout's flight. The second counter uses the same
// layout as the page's header, so it appears where the covered one is.
void BuildResultPage(Node& parent, EventGame& game, FlyToCounter& payout) {
  const EventLook& look = LookOf(game.event);
  const PopupView popup = Dialog(parent, Tr(kResultTitleText), {580, 660}, Tone::Gold);
  Node& body = popup.body;
  BIND(game, gameOverPage, popup.root);
  // Added before the rays and texts, because later siblings are drawn over earlier ones. Moving it
  // down would put the tokens in front.
  payout.anchor = &Group(body);
  Rays(body, Place::Top(0, -50, 340, 340));
  Pulse(Icon(body, Place::Top(0, 30, 180, 180), look.currency).node());
  Node& well = Well(body, Place::Top(0, 240, 400, 104), Tone::Night, 30).node();
  BIND(game, clearScoreText, Label(well, Place::Fill(10), "", kHuge.Colored(kYellow)));
  Label(body, Place::Top(0, 354, 510, 84), Tr(kResultHintText), kBody.Sized(25));
  BIND(game, okBtn, TextButton(body, PopupButtonPlace(body), Tr(kOkText)).button);
  Confetti(*body.parent(), Place::Center(0, 260, 300, 40));
  // The header's own counter is under the cover, so the page repeats it.
  payout.topCoinIcon =
      &CurrencyCounter(Group(CenterStrip(popup.root), Place::TopBar(0, kPageHeaderHeight - 8)), game.event)
           .icon.node();
}

// Cards are stacked from the top and the three steps end at 666 in a popup 900 high, which leaves
// space for the button. A fourth step would need a taller popup.
GuidePanel& BuildGuidePanel(Node& parent, Tone tone, const GuideSteps& steps) {
  const PopupView popup = Popup(parent, Tr(kGuideTitleText), {670, 900}, tone);
  auto& panel = popup.root.Add<GuidePanel>();
  float top = 0;
  for (const GuideStep& step : steps) {
    Node& card = Card(popup.body, Place::TopBar(top, 214)).node();
    Icon(card, Place::Left(16, 3, 180, 180), step.picture);
    Label(card, Place::Fill(212, 12, 18, 18), Tr(step.text), kBody.Sized(26).Left());
    // Card height 214 plus a gap of 12, so the tops are 0, 226 and 452.
    top += 226;
  }
  Button& ok = TextButton(popup.body, PopupButtonPlace(popup.body), Tr(kOkText)).button;
  ok.HeldBy(panel, "okBtn");
  // Both buttons take the same way out through the panel's own Close.
  for (Button* button : {&ok, popup.close}) button->onClick.SetListener([&panel] { panel.Close(); });
  return panel;
}

// The collect button lies among the controls and so shows just during a play, while its question
// goes over the whole screen.
void BuildMergeExtras(const EventGameView& view, MergeEventGame& game, const Place& collectButton,
                      const Place& guardian) {
  game.guardian = &game.node().Add<GuardianView>(Guardian(view.field, guardian));
  BIND(game, collectBtn, TextButton(view.controls, collectButton, Tr(kCollectText), Tone::Gold).button);
  const QuestionView question = CollectOrPlayOn(view.popups, game.event, kCollectText, kCollectQuestionText);
  BIND(game, collectPopup, question.root);
  BIND(game, collectFixBtn, question.collect);
  BIND(game, cancleBtn, question.keepPlaying);
}

// Requires exitBtn to be bound already, since the header and the place are taken from it. The two
// buttons lie on the same spot, so the game must show one at a time.
void BuildPause(const EventGameView& view, PausableEventGame& game) {
  Node& header = *game.exitBtn->node().parent();
  BIND(game, pauseBtn, Hidden(IconButton(header, game.exitBtn->node().place(), "event_pause").button));

  const QuestionView question = CollectOrPlayOn(view.popups, game.event, kPausedText, kPauseHintText);
  BIND(game, PausePopup, question.root);
  BIND(game, clearBtn, question.collect);
  // Despite the name, this is the keep playing answer, not a new game.
  BIND(game, restartBtn, question.keepPlaying);

  Node& countdown = BIND(game, unpaugePopup, Hidden(Group(view.popups)));
  Cover(countdown, 0.3f);
  Node& number =
      BIND(game, unpaugeText, Label(countdown, Place::Center(0, 80, 300, 300), "", kHuge.Sized(200))).node();
  // One beat a second: the number drops in from 1.5 to 1 within 0.25, then shrinks slowly to 0.85.
  // The clip changes just the size; the digits have to come from the game.
  const Curve scale{{0, 1.5f}, {0.25f, 1, Ease::OutBack}, {1, 0.85f}};
  countdown.Add<Animator>()
      .AddDefaultClip("beat", 1, [&number, scale](float t) { number.SetScale(scale(t)); })
      .Loop();
}

}  // namespace gorvik
