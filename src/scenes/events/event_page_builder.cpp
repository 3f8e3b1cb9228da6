/*
 * Builds the HUD button that leads to the events and the page that lists them, binding both to
 * EventPage. GameBox makes a tall box from an event's look, and SmallBox a low one for the shop
 * and the holiday entry. The boxes and the HUD button start hidden, so nothing can be joined until
 * other code shows them. The hub's eventPage is set here, and BuildEventShop dereferences it, so
 * this has to run before the shop is built.
 */
#include "events/event_page.h"
#include "scenes/events/event_frame.h"

namespace gorvik {
namespace {

using namespace kit;

constexpr int kEventText = 1100000;
constexpr int kShopPitchText = 1100031;
constexpr int kHolidayTitleText = 1100032;
constexpr int kHolidayPitchText = 1100033;
constexpr int kOpenText = 1100034;
constexpr int kComingSoonText = 1100035;

constexpr float kBoxWidth = 672;

// A clock and an empty label that the caller binds as a timer. The text scales with the pill but
// stops at kLeastTextSize: a height of 48 gives 22.56, one of 40 gives 18.8, unless that minimum
// is larger.
Text& Countdown(Node& parent, const Place& place) {
  Node& pill = Plate(parent, place, Finish::Flat, Tone::Night, kPill).node();
  const float height = pill.size().y;
  Icon(pill, Place::Left(-6, 0, height + 4, height + 4), "clock");
  return Label(pill, Place::Fill(height + 2, 0, 8, 0), "",
               kLight.Sized(std::max(height * 0.47f, kLeastTextSize)));
}

// A box with the full set of parts: title, timer, guide button, open button and notice dot. The
// component sits on the card itself, so hiding the card hides the whole box.
EventContentsBox& GameBox(Node& list, EventState event) {
  const EventLook& look = LookOf(event);
  Node& card = Hidden(Card(list, Place::Sized(kBoxWidth, 590), Tone::Cream, 34).node());
  auto& box = card.Add<EventContentsBox>();
  Icon(card, Place::Top(0, 16, 640, 300), look.banner);
  // Starts at 276 while the banner ends at 316, so the ribbon overlaps the picture by 40.
  Node& ribbon = Plate(card, Place::Top(0, 276, 470, 84), Finish::Glossy, look.tone, 30).node();
  BIND(box, title, Label(ribbon, Place::Fill(20, 4, 20, 12), Tr(look.titleText), kTitle));
  BIND(box, timer, Countdown(card, Place::TopLeft(34, 30, 340, 48)));
  Label(card, Place::Top(0, 366, 620, 76), Tr(look.pitchText), kBody.Sized(26));
  BIND(box, guideBtn, IconButton(card, Place::BottomLeft(30, 28, 108, 108), "question").button);
  // The button starts at 672 - 30 - 486 = 156, which leaves 18 beside the guide button that ends
  // at 138.
  const ButtonView play = PriceButton(card, Place::BottomRight(30, 28, 486, 108), look.token, Tr(kPlayText));
  play.label->SetStyle(kTitle);
  Pulse(BIND(box, openBtn, play.button).node(), 0.025f, 1.2f);
  BIND(box, notice, Dot(play.button.node()));
  return box;
}

// Binds just the title and the open button. The timer, guideBtn and notice stay unbound unless the
// caller adds them, as the shop does with its timer.
EventContentsBox& SmallBox(Node& list, const char* picture, int title, int pitch) {
  Node& card = Hidden(Card(list, Place::Sized(kBoxWidth, 204), Tone::Cream, 34).node());
  auto& box = card.Add<EventContentsBox>();
  Rays(card, Place::Left(-4, 3, 190, 190), Color::Hex(0xffc94d));
  Bob(Icon(card, Place::Left(22, 3, 138, 138), picture).node(), {0, 5});
  BIND(box, title, Label(card, Place::TopLeft(184, 16, 460, 46), Tr(title), kHeading.Sized(33).Left()));
  // Wrapped at 290 wide, the text ends at 474, just short of the open button, which starts at 484.
  Label(card, Place::TopLeft(184, 62, 290, 70), Tr(pitch), kNote.Left().Wrapped());
  BIND(box, openBtn, TextButton(card, Place::BottomRight(22, 30, 166, 96), Tr(kOpenText), Tone::Blue).button);
  return box;
}

void Decorate(Node& backdrop) {
  Rays(backdrop, Place::Center(0, 160, 1900, 1900), kWhite.WithAlpha(0.22f));
  // Confetti starts in a thin bar at the top and falls within 10 degrees of straight down. At four
  // a second, each living 9 to 12 seconds, about 42 pieces are in the air.
  backdrop.AddChild(Place::TopBar(0, 10))
      .Add<Particles>(ParticleStyle{.picture = "confetti",
                                    .colors = {kYellow, kMint, kSky, kCoral},
                                    .seconds = {9, 12},
                                    .size = {16, 26},
                                    .speed = {110, 170},
                                    .degrees = {260, 280},
                                    .endScale = 1,
                                    .burst = 6,
                                    .perSecond = 4,
                                    .playsOnEnable = true});
}

}  // namespace

void BuildEventPage(OnPlayScene& scene) {
  auto& events = AddManager<EventPage>(scene);
  scene.hub.eventPage = &events;
  const ButtonView join = HudButton(scene.hud.eventButton, Place::Fill(), "event_tent", Tr(kEventText));
  BIND(events, joinBtn, Hidden(join.button));
  const LockView lock = HudLock(join);
  BIND(events, joinLock.root, lock.shade);
  BIND(events, joinLock.condition, lock.condition);
  BIND(events, notice_Main, Dot(join.button.node(), kStackedDot));

  const PageView page = Page(scene.pages, Tr(kEventText), Tone::Purple);
  BIND(events, popup, page.root);
  BIND(events, exitBtn, page.close);
  Decorate(page.backdrop);

  LayoutGroup& column = Column(page.body, Place::Fill(), 18);
  // Keeps the list in the middle of the page when the shown boxes don't fill its height.
  column.verticalAlign = Align::Center;
  Node& list = column.node();
  // Publishes the box's own notice under a second name on the page. Dereferencing it works because
  // GameBox has bound it; a SmallBox has none.
  Alias(events, "notice_2048", *BIND(events, trash2048, GameBox(list, EventState::Event2048)).notice);
  Alias(events, "notice_Suika", *BIND(events, trashSuika, GameBox(list, EventState::EventSuika)).notice);
  Alias(events, "notice_Snake", *BIND(events, snakeGame, GameBox(list, EventState::EventSnake)).notice);
  Alias(events, "notice_Book", *BIND(events, bookGame, GameBox(list, EventState::EventBook)).notice);
  auto& shop = BIND(events, eventShop, SmallBox(list, "event_shop", kShopTitleText, kShopPitchText));
  // Fits between the picture and the open button: it spans 172 to 472, and the button starts at
  // 484.
  BIND(shop, timer, Countdown(shop.node(), Place::BottomLeft(172, 26, 300, 40)));
  BIND(events, eventDaily, SmallBox(list, "event_holiday", kHolidayTitleText, kHolidayPitchText));
  Label(list, Place::Sized(kBoxWidth, 44), Tr(kComingSoonText), kBold.Sized(26));
}

}  // namespace gorvik
