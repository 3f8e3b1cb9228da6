/*
 * Maps an event to its look and builds the page that the event games share. BuildEventGame reads
 * game.event, which must be set beforehand, and takes title, colour and pictures from LookOf. It
 * then adds the field, the hidden controls, the start area and the popups, binding them to the
 * game as it goes. The returned view gives the game's own builder the parents for whatever is
 * special to it.
 */
#include "scenes/events/event_frame.h"

#include "core/reward_effects.h"
#include "events/christmas_event_shop.h"
#include "events/event_game.h"
#include "events/swipe_merge_game_manager.h"
#include "scenes/events/event_popups.h"
#include "ui/guide_panel.h"

namespace gorvik {
namespace {

using namespace kit;

constexpr int kSwipeTitleText = 1100001;
constexpr int kBallTitleText = 1100002;
constexpr int kSnakeTitleText = 1100003;
constexpr int kBookTitleText = 1100004;
constexpr int kSwipePitchText = 1100005;
constexpr int kBallPitchText = 1100006;
constexpr int kSnakePitchText = 1100007;
constexpr int kBookPitchText = 1100008;
constexpr int kShopText = 1100011;
constexpr int kRulesText = 1100012;

// Indexed by IndexOf(event), so the rows must keep the order of the game events, and a new event
// needs a row here.
constexpr EventLook kLooks[] = {
    {kSwipeTitleText, kSwipePitchText, Tone::Teal, "event_banner_swipe", "heart", "toothpaste",
     Counter::Toothpaste},
    {kBallTitleText, kBallPitchText, Tone::Purple, "event_banner_ball", "token_star", "phone",
     Counter::Phones},
    {kSnakeTitleText, kSnakePitchText, Tone::Green, "event_banner_snake", "token_snake", "rice",
     Counter::Rice},
    {kBookTitleText, kBookPitchText, Tone::Orange, "event_banner_book", "token_book", "book", Counter::Books},
};

// The parts of one start button that the game changes later: it is bound to them three times, for
// token, video and gems.
struct StartView {
  Button& button;
  Text& price;
  Node& lock;
};

// The price starts empty and the lock hidden. The lock is a child of the button, so it hides and
// moves with it.
StartView WayToStart(Node& row, float width, const char* picture, Tone tone) {
  const ButtonView view = BlankButton(row, Place::Sized(width, 132), tone);
  Label(view.face, Place::Top(0, 6, width - 24, 54), Tr(kPlayText), kTitle);
  Icon(view.face, Place::Bottom(-54, 8, 50, 50), picture);
  Text& price = Label(view.face, Place::Bottom(30, 10, 112, 44), "", kBold);
  Node& lock = Hidden(RoundCover(view.button.node(), Place::Fill(), 26, 0.5f).node());
  Icon(lock, Place::TopRight(-8, -14, 56, 56), "lock");
  return {view.button, price, lock};
}

void BuildStartArea(Node& body, EventGame& game) {
  Node& dock = BIND(game, startBtns, Panel(body, Place::Bottom(0, 10, 704, kStartAreaHeight - 14)).node());
  SlideIn(dock, {0, -kStartAreaHeight});

  Button& shop = HudButton(dock, Place::Left(18, 8, 108, 108), "event_shop", Tr(kShopText)).button;
  shop.HeldBy(game, "shopBtn");
  // The shop is looked up at the click, not here, so it may be built after this page. The ball
  // game opens page 1, the others page 0.
  shop.onClick.SetListener([&game] {
    Hub().swipeMergeGameManager->christmasEventShop->OnPage(game.event == EventState::EventSuika ? 1 : 0);
  });
  Button& rules = HudButton(dock, Place::Right(18, 8, 108, 108), "question", Tr(kRulesText)).button;
  rules.HeldBy(game, "guideBtn");
  // Reads game.guide at the click, because BuildEventGame binds it after this area is built.
  rules.onClick.SetListener([&game] { game.guide->Open(); });

  // The row is 430 wide: the token button fills it with 400, or video and gems share it with 204 +
  // 12 + 204 = 420. There is no room for all three, which would take 832.
  Node& row = Row(dock, Place::Center(0, 4, 430, 132), 12).node();
  const StartView token = WayToStart(row, 400, LookOf(game.event).token, Tone::Green);
  BIND(game, startButton, token.button);
  BIND(game, startButtonText, token.price);
  BIND(game, startButtonLock, token.lock);
  const StartView video = WayToStart(row, 204, "video", Tone::Blue);
  BIND(game, rvSign, video.button);
  BIND(game, rvSignText, video.price);
  BIND(game, rvSignLock, video.lock);
  const StartView gems = WayToStart(row, 204, "gem", Tone::Green);
  BIND(game, gemSign, gems.button);
  BIND(game, gemSignText, gems.price);
  BIND(game, gemSignLock, gems.lock);
}

}  // namespace

// Valid just for events that have a row in kLooks; the index is not checked.
const EventLook& LookOf(EventState event) {
  return kLooks[IndexOf(event)];
}

// Each call registers one more label with the hub for the same counter, so the page, its result
// and the shop can show one balance side by side.
PriceView CurrencyCounter(Node& header, EventState event) {
  const EventLook& look = LookOf(event);
  // Qualified, because Counter is also the type of look.counter.
  const PriceView counter = kit::Counter(header, Place::Right(120, 0, 210, 54), look.currency);
  Hub().AddCounter(look.counter, counter.label);
  return counter;
}

Text& ScorePlate(Node& parent, const Place& place, EventState event) {
  Node& plate = Plate(parent, place, Finish::Raised, Tone::Navy, 30).node();
  // Sizes follow the plate's height: at 96 the icon is 74 wide and ends at 88, and the text begins
  // at 96.
  const float height = plate.size().y;
  Icon(plate, Place::Left(14, 3, height - 22, height - 22), LookOf(event).currency);
  return Label(plate, Place::Fill(height, 4, 18, 10), "", kTitle.Colored(kYellow));
}

EventGameView BuildEventGame(OnPlayScene& scene, Node& layer, EventGame& game, FlyToCounter& payout,
                             const GuideSteps& steps) {
  const EventLook& look = LookOf(game.event);
  const PageView page = Page(layer, Tr(look.titleText), look.tone);
  BIND(game, page, page.root);
  BIND(game, exitBtn, page.close);
  // This header label is the one returned as the view's balance; the result page makes its own.
  Text& balance = CurrencyCounter(page.header, game.event).label;

  Node& field = Group(page.body);
  Node& controls = BIND(game, gameBtns, Hidden(Group(page.body)));
  BuildStartArea(page.body, game);
  Node& popups = Group(page.root);
  BuildStakePopup(page.root, game);
  BuildResultPage(page.root, game, payout);
  BIND(game, guide, BuildGuidePanel(scene.popups, look.tone, steps));
  return {page.backdrop, field, controls, popups, balance};
}

}  // namespace gorvik
