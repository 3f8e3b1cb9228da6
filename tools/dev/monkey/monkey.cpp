/*
 * Drives the recorded game with weighted random deeds and checks its state after each. Every deed
 * reaches the game through the recorder's commands, and the choices come from one seeded generator
 * shared with the control picker, so adding, dropping or reordering a draw changes all that
 * follows for a given seed. At regular intervals it also has to find its way back to a sale, which
 * shows that play has not got stuck. A fault surfaces as an exception from the checks or from the
 * command itself.
 */
#include "dev/monkey/monkey.h"

#include <cmath>
#include <stdexcept>

#include "data/data_manager.h"
#include "dev/monkey/way_home.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

constexpr int kActionsBetweenSales = 1000;
// The other deeds use fingers 0 and 1, so this one can stay down through them.
constexpr int kRestingFinger = 2;
constexpr double kLongestAbsence = 10.0 * DateTime::kSecondsPerDay;
// Nothing can be touched before the title page.
constexpr double kLoadingSeconds = 3;

template <class Item, std::size_t kCount>
const Item& AnyOf(const Item (&items)[kCount], Random& random) {
  // The range must leave out its upper bound, or this would read past the array.
  return items[random.Range(0, static_cast<int>(kCount))];
}

}  // namespace

Monkey::Monkey(RecordedGame& game, std::uint64_t seed, const DateTime& now) : game_(game), random_(seed) {
  Start(now);
}

// The finger is forgotten rather than lifted, because the new game has never seen it go down. One
// start in five skips the wait, so that actions also fall into the loading time.
void Monkey::Start(const DateTime& now) {
  restingFinger_.reset();
  ++tally_.starts;
  game_.Start(now, random_.Range(0, 1'000'000));
  if (random_.Value() < 0.8) game_.Wait(kLoadingSeconds);
}

void Monkey::Act() {
  // Once the game has quit, commands do nothing, so only a restart can get play going again.
  lastDeed_ = game_.driver().HasQuit() ? &Monkey::Restart : ChooseDeed();
  (this->*lastDeed_)();
  // Most actions follow at once, while pages are still sliding and rewards still flying.
  if (random_.Value() < 0.3) game_.Wait(Duration(0.02, 0.6));
  // Counted before the check, so that the number in a fault's message includes the action that
  // caused it.
  ++tally_.actions;
  Check();

  if (tally_.actions % kActionsBetweenSales != 0) return;
  // Called with a finger down, this lifts it, so that it does not get in the way of the walk home.
  if (restingFinger_) MoveRestingFinger();
  if (GoHomeAndSell(game_, picker_, random_)) ++tally_.sales;
  Check();
}

// Gives the previous deed its chance to be repeated, then draws by weight. The weights add up to
// 888, so a control is tapped in about two draws of three.
Monkey::Deed Monkey::ChooseDeed() {
  struct Choice {
    Deed deed;
    double weight;
    // The chance that it is done again next, since a board game needs a run of moves.
    double repeat = 0;
  };
  static constexpr Choice kChoices[] = {
      {&Monkey::TapControl, 600},
      {&Monkey::TapAgain, 50, 0.5},
      {&Monkey::TapAnywhere, 40, 0.5},
      {&Monkey::Hold, 15},
      {&Monkey::Drag, 40, 0.6},
      {&Monkey::TapWithTwoFingers, 60},
      {&Monkey::Pinch, 5},
      {&Monkey::MoveRestingFinger, 20},
      {&Monkey::PressBack, 30, 0.2},
      {&Monkey::PressOtherKey, 10, 0.7},
      {&Monkey::Type, 5},
      {&Monkey::Idle, 8},
      {&Monkey::GoAway, 4},
      {&Monkey::Restart, 1},
  };
  // A start costs as much as a hundred actions, and some faults take a long run to show.
  if (IsAskingToQuit() && random_.Value() < 0.9) return &Monkey::PressBack;
  double total = 0;
  for (const Choice& choice : kChoices) {
    if (choice.deed == lastDeed_ && random_.Value() < choice.repeat) return lastDeed_;
    total += choice.weight;
  }
  // The roll goes to the first choice that takes it below zero. A roll of 660 leaves 60 after the
  // first weight, 10 after the second and -30 after the third, which is TapAnywhere.
  double roll = random_.Value() * total;
  for (const Choice& choice : kChoices) {
    roll -= choice.weight;
    if (roll < 0) return choice.deed;
  }
  // Reached only if rounding leaves the roll at zero or just above it after the last weight.
  return &Monkey::TapControl;
}

void Monkey::Check() {
  rules_.Check(Record());
  if (const auto& texts = Data().MissingTexts(); !texts.empty())
    throw std::runtime_error("there is no text " + ToText(*texts.begin()));
  if (const auto& pictures = game_.driver().engine().pictures().missing(); !pictures.empty())
    throw std::runtime_error("there is no picture " + *pictures.begin());
}

void Monkey::TapControl() {
  lastTap_ = OnAControl();
  TapAgain();
}

// Repeats the point, not the control, so it touches whatever lies there by now.
void Monkey::TapAgain() {
  game_.Tap(lastTap_);
}

void Monkey::TapAnywhere() {
  game_.Tap(Anywhere());
}

void Monkey::Hold() {
  const Vec2 point = OnAControl();
  game_.Finger("down", 0, point);
  game_.Wait(Duration(0.2, 2));
  game_.Finger("up", 0, point);
}

void Monkey::Drag() {
  const Vec2 from =
      OnAControl(random_.Value() < 0.6 ? ControlPicker::Kind::Draggable : ControlPicker::Kind::Any);
  const Vec2 to = Anywhere();
  game_.Slide(0, from, to, random_.Range(1, 7));
}

// Both are down before either is lifted, so the second control is clicked just after the first has acted.
void Monkey::TapWithTwoFingers() {
  const Vec2 points[] = {OnAControl(), OnAControl()};
  for (const char* verb : {"down", "up"}) {
    for (const int finger : {0, 1}) game_.Finger(verb, finger, points[finger]);
  }
}

// Finger 0 stays down on one spot while finger 1 slides, so the distance between them changes.
void Monkey::Pinch() {
  const Vec2 still = OnAControl(ControlPicker::Kind::Draggable);
  const Vec2 from = Anywhere();
  const Vec2 to = Anywhere();
  game_.Finger("down", 0, still);
  game_.Slide(1, from, to, random_.Range(1, 7));
  game_.Finger("up", 0, still);
}

// Alternates between putting the finger down and lifting it. It is lifted at the point where it
// went down, even if the control there has moved.
void Monkey::MoveRestingFinger() {
  if (restingFinger_) {
    game_.Finger("up", kRestingFinger, *restingFinger_);
    restingFinger_.reset();
  } else {
    restingFinger_ = OnAControl();
    game_.Finger("down", kRestingFinger, *restingFinger_);
  }
}

void Monkey::PressBack() {
  game_.Do("key back");
}

void Monkey::PressOtherKey() {
  constexpr const char* kKeys[] = {"up", "down", "left", "right", "w", "a", "s", "d", "enter", "backspace"};
  game_.Do(std::string("key ") + AnyOf(kKeys, random_));
}

void Monkey::Type() {
  constexpr const char* kTexts[] = {"SQUASH", "x", "쿠폰", "<color=#ff0000>{0}", "'\"%&=\\"};
  game_.Do(std::string("type ") + AnyOf(kTexts, random_));
}

void Monkey::Idle() {
  game_.Wait(Duration(0.5, 8));
}

void Monkey::GoAway() {
  game_.Do("away " + ToFixedText(Duration(1, kLongestAbsence), 0));
}

void Monkey::Restart() {
  // The clock belongs to the driver, which Stop destroys, so it is read first. The next start is
  // then between a second and ten days later.
  const DateTime now = game_.driver().options.clock->UtcNow();
  game_.Stop(random_.Value() < 0.5);
  Start(now.AddSeconds(Duration(1, kLongestAbsence)));
}

Vec2 Monkey::Anywhere() {
  const Vec2 size = game_.driver().windowSize;
  // Braces evaluate x before y. The arguments of a function call have no fixed order, and the same
  // seed could then give other points.
  return {random_.Range(0.0f, size.x), random_.Range(0.0f, size.y)};
}

Vec2 Monkey::OnAControl(ControlPicker::Kind kind) {
  const std::optional<Vec2> point = picker_.Pick(kind);
  return point ? *point : Anywhere();
}

double Monkey::Duration(double shortest, double longest) {
  // The shortest must be above zero. Between 0.5 and 8, a draw of 0.5 gives 0.5 * 16^0.5 = 2, so
  // half of the results lie below 2.
  return shortest * std::pow(longest / shortest, random_.Value());
}

}  // namespace gorvik
