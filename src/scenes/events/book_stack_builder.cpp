/*
 * Builds the book stacking game's page and binds its parts to the BookStackGameManager.
 * BuildBookStack creates the managers, lets BuildEventGame lay out the shared page, then fills the
 * returned view: scenery goes into the backdrop, the tower, gauges and score into the field, the
 * tap area into the controls. BuildEventGame must run before the other steps, since it yields
 * their parents and binds the page and exitBtn that later steps dereference.
 */
#include <cmath>
#include <iterator>

#include "core/reward_effects.h"
#include "engine/format.h"
#include "events/book_stack_game_manager.h"
#include "scenes/events/event_frame.h"

namespace gorvik {
namespace {

using namespace kit;

constexpr int kTapRuleText = 1100050;
constexpr int kReachRuleText = 1100051;
constexpr int kBalanceRuleText = 1100052;
constexpr int kPerfectText = 1100053;
constexpr int kBalanceText = 1100054;
constexpr int kTapHintText = 1100055;

constexpr int kCovers = 8;
constexpr Vec2 kBookSize{236, 48};
// Heights above the bottom of the screen.
constexpr float kTableTop = 330;
constexpr float kCarryHeight = 800;
// The middle of the gauge: its 84 high well spans 66 to 150.
constexpr float kGaugeHeight = 108;

// One strip of sky. Its lower edge takes the top colour of the band beneath, or kHorizon for the
// first, so a row sets just its upper colour.
struct SkyBand {
  Color top;
  const char* props[2];
};

constexpr float kBandHeight = 1000;
constexpr Color kHorizon = Color::Hex(0xe6f7ff);
constexpr Color kSpace = Color::Hex(0x1a1d4a);
// From the ground up: day, sunset, dusk and space.
constexpr SkyBand kSkyBands[] = {
    {Color::Hex(0x7fd0ff), {"stack_cloud", "stack_cloud"}},
    {Color::Hex(0x4a9cf5), {"stack_balloon", "stack_cloud"}},
    {Color::Hex(0xff9fb0), {"stack_cloud", "stack_balloon"}},
    {Color::Hex(0x7a55c9), {"stack_cloud", "stack_rocket"}},
    {kSpace, {"stack_moon", "stack_rocket"}},
    {kSpace, {"stack_planet", "stack_giant"}},
    {kSpace, {"stack_rocket", "stack_planet"}},
};
// Index of the first row whose top is kSpace. The bands after it get no fill, so this must change
// when rows are inserted below it.
constexpr int kFirstStarryBand = 4;

// A point on the middle of the bottom edge, whose own position stays free for its manager to move.
Node& Origin(Node& parent, float height = 0) {
  return parent.AddChild(Place::Bottom(0, height, 0, 0)).AddChild();
}

void BuildSky(Node& backdrop, BookStackGameManager& game) {
  Solid(backdrop, Place::Fill(), kSpace);
  Wallpaper(backdrop, Place::Fill(), "stack_stars", {400, 400}, Repeat::Tiles);
  // The strips hang under the bound node and the stars do not, so moving that node slides the sky
  // over a still star field.
  Node& sky = BIND(game, background, Group(backdrop));
  Color below = kHorizon;
  for (int i = 0; i < std::ssize(kSkyBands); ++i) {
    const SkyBand& band = kSkyBands[i];
    // Neighbours overlap by two units so that no seam shows: the first strip spans -1 to 1001, the
    // second 999 to 2001.
    Node& strip = Group(sky, Place::BottomBar(static_cast<float>(i) * kBandHeight - 1, kBandHeight + 2));
    if (i <= kFirstStarryBand) {
      // Band 4 fades to a transparent top, which brings the stars in gradually instead of at a
      // hard edge.
      Backdrop(strip, Place::Fill(), band.top.WithAlpha(i < kFirstStarryBand ? 1 : 0), below);
    }
    const float side = i % 2 == 0 ? 1 : -1;
    // The first strip is centred at height 500, so 200 puts its picture at 700, above the 640 high
    // hills; -240 would put it behind them.
    Bob(Icon(strip, Place::Center(side * 240, i == 0 ? 200 : -240, 240, 240), band.props[0]).node(), {14, 6},
        5);
    Bob(Icon(strip, Place::Center(side * -250, 340, 200, 200), band.props[1]).node(), {-10, 8}, 4);
    below = band.top;
  }
}

// Handed to the manager as makeBook. The clip's lambdas refer to children of the book's own node,
// so they stay valid as long as that node does.
BookItem& MakeBook(Node& parent) {
  Node& node = parent.AddChild();
  auto& book = node.Add<BookItem>();
  // The pivot on the bottom edge keeps the book's foot in place while its height is squashed.
  book.cover = &Icon(node, Place::Sized(kBookSize.x, kBookSize.y).WithPivot({0.5f, 0}));
  Particles& sparkles = Sparkles(node, Place::Center(0, -18, kBookSize.x, 4));
  const Curve squash{{0, 0.62f}, {0.35f, 1, Ease::OutElastic}};
  node.Add<Animator>()
      .AddClip("land", 0.35f,
               [&cover = book.cover->node(), squash](float t) {
                 // The width gains a quarter of the height lost: at 0.62 high the cover is 1.095
                 // wide.
                 cover.SetScale({1 + (1 - squash(t)) * 0.25f, squash(t)});
               })
      .At(0, [&sparkles] { sparkles.Play(); });
  return book;
}

void BuildTower(Node& field, BookStackGameManager& game) {
  Node& base = BIND(game, backgroundStackPoint, Origin(field));
  Wallpaper(base, Place::Center(0, 320, 0, 0), "stack_hills", {1200, 640}, Repeat::InItsRoom);
  Icon(base, Place::Center(0, 320, 1200, 640), "stack_library");
  // Half a book above the table, so that a book centred here rests on it. As a child of the base
  // it moves along with the scenery.
  BIND(game, stackPoint,
       base.AddChild(Place::Center(0, kTableTop + BookStackGameManager::kBookHeight / 2, 0, 0)));
  game.makeBook = MakeBook;
  for (int cover = 0; cover < kCovers; ++cover) game.covers.push_back(Format("stack_book_{0}", cover));
}

// Colours by distance from the middle: 0 is green, 1 and 2 gold, 3 and 4 orange, 5 and 6 red. With
// seven entries, GaugeSweep::kLastSegment must not exceed 6.
Tone SegmentTone(int segment) {
  constexpr Tone kOutwards[] = {Tone::Green,  Tone::Gold, Tone::Gold, Tone::Orange,
                                Tone::Orange, Tone::Red,  Tone::Red};
  return kOutwards[std::abs(segment)];
}

void BuildPointerGauge(Node& field, BookStackGameManager& game) {
  constexpr float kWidth = GaugeSweep::kSegmentWidth;
  Panel(field, Place::BottomBar(-40, kStartAreaHeight + 48, -700), Tone::Navy, 30);
  Node& well =
      Well(field, Place::Bottom(0, kGaugeHeight - 42, 2 * GaugeSweep::kLimit + 24, 84), Tone::Night).node();
  Node& track = Group(well, Place::Sized(2 * GaugeSweep::kLimit, 84));
  track.masksChildren = true;
  for (int segment = -GaugeSweep::kLastSegment; segment <= GaugeSweep::kLastSegment; ++segment) {
    const Place place =
        Place::Center(static_cast<float>(segment) * kWidth, 0, kWidth - 3, segment == 0 ? 72 : 56);
    Plate(track, place, Finish::Bar, SegmentTone(segment), 8);
  }
  Node& reach = BIND(game, reachMarker, track.AddChild());
  const float shadeWidth = 2 * GaugeSweep::kLimit;
  for (float side : {-1.0f, 1.0f}) {
    // The inner edge of a shade meets the outer edge of segment kReach: with a reach of 2 and
    // segments 60 wide it would lie 150 from the marker. A shade is as wide as the whole track, so
    // it still covers its side when the marker is at the opposite end; the track's mask cuts off
    // the rest.
    const float x = side * ((BookTower::kReach + 0.5f) * kWidth + shadeWidth / 2);
    Solid(reach, Place::Center(x, 0, shadeWidth, 76), ShadesOf(Tone::Night).bottom.WithAlpha(0.72f));
  }
  Label(field, Place::Bottom(0, 18, 620, 40), Tr(kTapHintText), kLight.Sized(26));

  // Pointer, worm and carried book share this node, so the book's sideways position always matches
  // the pointer's on the gauge.
  Node& pointer = BIND(game, gaugePointer, Origin(field));
  Icon(pointer, Place::Center(0, kGaugeHeight + 46, 52, 52), "stack_pointer");
  Bob(Icon(pointer, Place::Center(0, kCarryHeight + 88, 140, 156), "stack_worm").node(), {0, 3}, 0.5f);
  PopIn(
      BIND(game, spawnPoint, Icon(pointer, Place::Center(0, kCarryHeight, kBookSize.x, kBookSize.y))).node());
}

void BuildBalanceGauge(Node& field, BookStackGameManager& game) {
  Node& plate = Plate(field, Place::TopRight(16, 14, 400, 96), Finish::Raised, Tone::Navy, 30).node();
  Label(plate, Place::TopBar(6, 32, 20), Tr(kBalanceText), kLight.Sized(22));
  Node& well = Well(plate, Place::Bottom(0, 20, 360, 36), Tone::Night, 10).node();
  // The stated Image& return matters: plain auto would drop the reference that BIND needs.
  const auto half = [&well](float side) -> Image& {
    Image& fill = Plate(well, Place::Center(side * 88, 0, 176, 28), Finish::Bar, Tone::Orange, 6);
    fill.fillMethod = FillMethod::Horizontal;
    // Mirrors the left half, so that both fills grow from the middle towards the coral marks at
    // 176.
    fill.node().SetScale({side, 1});
    Rounded(well, Place::Center(side * 176, 0, 10, 42), kCoral, 4);
    return fill;
  };
  BIND(game, gaugeLeftSide, half(-1));
  BIND(game, gaugeRightSide, half(1));
  Rounded(well, Place::Sized(8, 42), kWhite, 4);

  Image& alarm = BIND(game, tiltWarning, Hidden(Rounded(plate, Place::Fill(4), Color::Hex(0xff3048), 26)));
  // Time runs in seconds, so the clip covers half a sine wave: alpha rises from 0 to 0.55 at 0.25
  // and is back at 0 at 0.5, never negative, and the loop has no jump.
  alarm.node()
      .Add<Animator>()
      .AddDefaultClip("flash", 0.5f, [&alarm](float t) { alarm.color.a = 0.55f * std::sin(t * 2 * kPi); })
      .Loop();
}

void BuildPerfect(Node& field, BookStackGameManager& game) {
  Node& effect =
      BIND(game, perpectEffect, Hidden(Group(field, Place::Bottom(0, kCarryHeight - 150, 500, 100))));
  auto& group = effect.Add<CanvasGroup>();
  Rays(effect, Place::Sized(340, 340));
  Label(effect, Place::Fill(), Tr(kPerfectText), kHuge.Colored(kYellow));
  const Curve scale{{0, 0.3f}, {0.22f, 1, Ease::OutBack}, {0.7f, 1.1f}};
  // Opaque until 0.45, then faded out by 0.7 while the scale is still growing.
  const Curve alpha{{0.45f, 1}, {0.7f, 0}};
  effect.Add<Animator>().AddDefaultClip("cheer", 0.7f, [&effect, &group, scale, alpha](float t) {
    effect.SetScale(scale(t));
    group.alpha = alpha(t);
  });
}

}  // namespace

void BuildBookStack(OnPlayScene& scene) {
  auto& game = AddManager<BookStackGameManager>(scene);
  scene.hub.bookGameManager = &game;
  game.bookEffect = &AddManager<BookEffect>(scene);
  const EventGameView view = BuildEventGame(scene, scene.pages, game, *game.bookEffect,
                                            {{{"guide_book_tap", kTapRuleText},
                                              {"guide_book_reach", kReachRuleText},
                                              {"guide_book_balance", kBalanceRuleText}}});
  BuildSky(view.backdrop, game);
  BuildTower(view.field, game);
  BuildPointerGauge(view.field, game);
  BuildBalanceGauge(view.field, game);
  BIND(game, scoreText, ScorePlate(view.field, Place::TopLeft(16, 14, 272, 96), game.event));
  BuildPerfect(view.field, game);
  // As part of the controls, the area takes taps just during a play. It reaches 700 past both
  // sides of the field.
  BIND(game, tapArea, Group(view.controls, Place::Fill(-700, 0, -700, 0)).Add<PointerTrigger>());
  BuildPause(view, game);

  Alias(game, "panel", *game.page);
  view.balance.HeldBy(scene.hub, "playerBookCoinText");
}

}  // namespace gorvik
