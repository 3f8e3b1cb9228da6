/*
 * Builds the event game in which balls are dropped into a jar and merge. The physics all lies
 * under one board, whose origin is the middle of the jar's floor: invisible walls, the balls'
 * parent and a trigger at the danger line. Balls and bursts aren't built here but registered with
 * the pool, one recipe for each level. BuildBallMerge creates the manager and the common event
 * screen first, then the board, the preview and the buttons, and last the aliases, which need
 * parts bound before them.
 */
#include <algorithm>
#include <cmath>

#include "core/reward_effects.h"
#include "data/pool_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody.h"
#include "events/reward_button_in_2048.h"
#include "events/suika_ball.h"
#include "events/suika_game_manager.h"
#include "events/suika_out_line.h"
#include "scenes/events/merge_parts.h"
#include "ui/reward_popup.h"

namespace gorvik {
namespace {

using namespace kit;

constexpr int kNextText = 1101011;
constexpr int kDropGuideText = 1101012;
constexpr int kMergeGuideText = 1101013;
constexpr int kLineGuideText = 1101014;

// Heights are measured from the middle of the jar's floor.
constexpr float kFloorOnStage = -312;
constexpr float kJarWidth = 560;
constexpr float kLineHeight = 560;
// At its full size a ball here reaches down to 676 - 56 = 620, which is clear of the danger band
// at 560 to 580.
constexpr float kDropHeight = 676;
// A ball of the width 100.
constexpr float kBallSize = 112;
// The walls go on far beyond the glass, so that nothing is squeezed through them or tossed over them.
constexpr float kWallThickness = 400;
constexpr float kWallHeight = 3000;
constexpr float kSecondsOverLine = 5;
constexpr float kShakeSeconds = 0.8f;

// Gives a pooled node its body, collider and picture for one level. The collider reports contacts
// to the SuikaBall on the same node, so the captured reference lives as long as its caller.
void BuildBall(Node& node, int level) {
  node.SetPlace(Place::Sized(kBallSize, kBallSize));
  auto& ball = node.Add<SuikaBall>(level);
  ball.rigid = &node.Add<Rigidbody>();
  ball.rigid->angularDamping = 1.2f;
  Collider& collider = node.Add<Collider>().SetCircle(kBallSize / 2);
  // The tag tells balls from the jar's walls, which carry kContainerTag.
  collider.tag = SuikaBall::kTag;
  collider.friction = 0.25f;
  collider.bounce = 0.15f;
  collider.onEnter = [&ball](Collider& other) { ball.OnContact(other); };

  Image& face = Icon(node, Place::Fill(-2), SuikaBall::PictureKey(level));
  const Curve scale{{0, 0.55f}, {0.25f, 1, Ease::OutBack}};
  node.Add<Animator>().AddDefaultClip("appear", 0.25f, [&face, scale](float t) {
    // Only the picture grows, from 0.55 to 1 with a slight overshoot. The collider is on the
    // parent node and has its radius of 56 from the first step.
    face.node().SetScale(scale(t));
    // The glow is gone after 0.2 s. The clip runs to 0.25 s, where the sum would be -0.2, hence
    // the lower bound.
    face.glow = std::max(0.0f, 0.8f - 4 * t);
  });
}

void BuildBurst(Node& node) {
  node.Add<SuikaEffect>();
  Image& ring = Icon(node, Place::Sized(220, 220), "ring");
  Particles& sparks = Sparkles(node, Place::Sized(90, 90));
  node.Add<Animator>()
      .AddDefaultClip("burst", 0.4f,
                      [&ring](float t) {
                        // The time is divided by the clip's length to give 0 to 1. The ring is at
                        // full size just when its alpha reaches 0.
                        ring.node().SetScale(Lerp(0.3f, 1.0f, Eased(Ease::OutCubic, t / 0.4f)));
                        ring.color = kWhite.WithAlpha(1 - t / 0.4f);
                      })
      .At(0.01f, [&sparks] { sparks.Play(); });
}

// Three hops from side to side, which die away.
Vec2 ShakeOffset(float seconds) {
  // The clamp gives no offset before the start or after the end, and the delayed picture relies on
  // both.
  const float progress = std::clamp(seconds / kShakeSeconds, 0.0f, 1.0f);
  const float swing = std::sin(progress * 3 * kPi);
  // The height uses the square of the swing, so the jar only ever hops up. The peaks are about
  // (28, 45), (-24, 38) and (20, 32), at 1/6, 1/2 and 5/6 of the time.
  return Vec2{30 * swing, 48 * swing * swing} * (1 - progress * 0.4f);
}

// The balls are no children of the jar, so that it tosses them when it moves.
void BuildJar(Node& board, SuikaGameManager& game) {
  Node& walls = board.AddChild();
  // Kinematic, so the walls push the balls but aren't pushed back by them.
  walls.Add<Rigidbody>(BodyType::Kinematic);
  const auto addWall = [&walls](Vec2 size, Vec2 center) {
    walls.AddChild().Add<Collider>().SetBox(size, center).tag = SuikaBall::kContainerTag;
  };
  // The floor's centre lies half its thickness down, which puts its top at height 0. It is 560 +
  // 800 = 1360 wide and so reaches under both side walls.
  addWall({kJarWidth + 2 * kWallThickness, kWallThickness}, {0, -kWallThickness / 2});
  for (const float side : {-1.0f, 1.0f}) {
    // The centres are at 480 on either side, so the inner faces are at 480 - 200 = 280, half the
    // jar's width. The walls reach from -100 to 2900, and the part below 0 closes the corners.
    addWall({kWallThickness, kWallHeight}, {side * (kJarWidth + kWallThickness) / 2, kWallHeight / 2 - 100});
  }

  Node& jar = board.AddChild();
  Icon(jar, Place::Center(0, 270, 660, 720), "planet_jar");
  Node& ladder = Row(jar, Place::Center(0, -46, 580, 56), 12).node();
  for (int level = 1; level <= SuikaBall::kMaxLevel; ++level) {
    // Pictures grow with the level, from 34.6 at level 1 by 2.6 each.
    const float size = 32 + 2.6f * static_cast<float>(level);
    Icon(ladder, Place::Sized(size, size), SuikaBall::PictureKey(level));
  }

  // The balls are shown about two physics steps late, so the picture waits as long or they would sink into
  // it.
  constexpr float kLag = 0.04f;
  // One clip moves both nodes, the walls at t and the picture kLag later. They have to share the
  // formula, or the balls would seem to float or sink.
  const auto pose = [&walls, &jar](float t) {
    walls.SetLocalPosition(ShakeOffset(t));
    jar.SetLocalPosition(ShakeOffset(t - kLag));
  };
  auto& animator = BIND(game, anim, jar.Add<Animator>());
  // A clip of no length that holds both nodes at offset 0, where the shake ends as well.
  animator.AddDefaultClip("rest", 0, pose);
  // Longer by kLag, so that the picture too comes to rest: at 0.84 s it is posed for 0.8 s.
  animator.AddClip("Shake", kShakeSeconds + kLag, pose);
}

// A thin band: whatever is piled higher crosses it, and a falling ball has left it before the next arrives.
void BuildDangerZone(Node& board, const SuikaGameManager& game) {
  Node& node = board.AddChild(Place::Center(0, kLineHeight, kJarWidth, 12));
  // The box is moved up by half its height and covers 560 to 580, so a pile that stays below the
  // line doesn't touch it. As a trigger it stops no ball.
  node.Add<Collider>().SetBox({kJarWidth, 20}, {0, 10}).isTrigger = true;
  auto& zone = node.Add<SuikaOutLine>();
  zone.timer = kSecondsOverLine;
  Image& glow = Icon(node, Place::Center(0, 0, 900, 300), "glow");
  // Lets the glow stretch to 900 by 300 instead of keeping the picture's shape.
  glow.preserveAspect = false;
  glow.color = Color::Hex(0xff3048, 0.6f);
  BIND(zone, redSign, Hidden(Pulse(glow.node(), 0.25f, 0.5f)));
  BIND(zone, deadLine, Icon(node, Place::Fill(), "planet_line"));
  const TextStyle digits{.size = 200, .color = kCoral, .outline = 12, .outlineColor = kInk};
  Text& number = BIND(zone, countDown, Hidden(Label(node, Place::Center(0, -190, 280, 280), "", digits)));
  zone.countDownAnim = &Punch(number.node(), "show", 0.5f);
  // The zone's parts are also known by names of the game. They must be bound first, since the
  // pointers are followed here.
  Alias(game, "redSign", *zone.redSign);
  Alias(game, "deadLine", zone.deadLine->node());
  Alias(game, "countDown", number.node());
}

void BuildDropper(Node& board, SuikaGameManager& game) {
  Node& point = BIND(game, spawnPoint, board.AddChild(Place::Center(0, kDropHeight, 0, 0)));
  // 280 is the way from the middle to a wall's inner face.
  game.maxSwipeDistance = kJarWidth / 2;
  Node& guide = BIND(game, guideLine, Hidden(Group(point)));
  // Dashes stand 34 apart, from 40 below the drop point to 652, which is 24 above the floor.
  for (float depth = 40; depth < kDropHeight; depth += 34) {
    Rounded(guide, Place::Center(0, -depth, 7, 18), kYellow.WithAlpha(0.8f), 3);
  }
  Alias(game, "finger", Bob(Icon(point, Place::Center(0, 40, 190, 220), "planet_saucer").node(), {0, 4}));
}

void BuildBoard(Node& stage, SuikaGameManager& game) {
  Node& board = Alias(game, "board", stage.AddChild(Place::Center(0, kFloorOnStage, 0, 0)));
  board.Add<PhysicsSpace>(100.0f, Vec2{0, -22});
  BuildJar(board, game);
  BuildDropper(board, game);
  // Between the jar and the danger zone, so that balls show in front of the jar but behind the
  // line and the countdown.
  BIND(game, ballParents, board.AddChild());
  BuildDangerZone(board, game);

  for (int level = 1; level <= SuikaBall::kMaxLevel; ++level) {
    // The level is captured by value, because the pool calls the recipe after the loop has ended.
    PoolManager::inst->Register(SuikaBall::PoolKey(level), [level](Node& node) { BuildBall(node, level); });
  }
  PoolManager::inst->Register(SuikaEffect::kPoolKey, BuildBurst);
}

void BuildPreview(Node& stage, SuikaGameManager& game) {
  Node& plate = Plate(stage, Place::TopRight(20, 12, 230, 84), Finish::Raised, Tone::Navy, 30).node();
  Label(plate, Place::Fill(16, 4, 92, 10), Tr(kNextText), kBold);
  Node& slot = Group(plate, Place::Right(18, 3, 66, 66));
  BIND(game, nextBallImage, Hidden(Icon(slot, Place::Fill())));
  // The punch is on the slot and not on the picture, so it works whichever ball is shown.
  BIND(game, newItemSlot, Punch(slot, "show", 0.3f));
}

}  // namespace

void BuildBallMerge(OnPlayScene& scene) {
  auto& game = AddManager<SuikaGameManager>(scene);
  scene.hub.suikaGameManager = &game;
  // Must be set before the next call, which follows the pointer.
  game.phoneEffect = &AddManager<PhoneEffect>(scene);
  const EventGameView view = BuildEventGame(scene, scene.ballGame, game, *game.phoneEffect,
                                            {{{"guide_ball_drop", kDropGuideText},
                                              {"guide_ball_merge", kMergeGuideText},
                                              {"guide_ball_line", kLineGuideText}}});
  BIND(game, touchArea, view.backdrop);
  BIND(game, mergeEffects, Group(*view.popups.parent()));
  // Its glows and craters show once, and the night goes on around them.
  Scenery(view.backdrop, "planet_sky", Repeat::InItsRoomAllRound);

  Node& stage = Stage(view.field);
  BuildBoard(stage, game);
  // Shows 0 from the start, before the first merge sets a score.
  BIND(game, scoreText, ScorePlate(stage, Place::TopLeft(20, 12, 270, 84), game.event)).SetText("0");
  BuildPreview(stage, game);
  BuildMergeExtras(view, game, Place::BottomRight(24, 42, 220, 100), Place::Bottom(-30, 16, 160, 160));
  BIND(game, rewardSkillButton,
       BuildItemButton(view.controls, Place::BottomLeft(36, 40, 124, 112), "planet_shake",
                       SuikaGameManager::kShakeText));
  BIND(game, rewardPopup, BuildRewardPopup(view.popups, Tone::Purple));
  BIND(game, shopParents, Group(scene.ballGame));

  // From here on, pointers such as startButtonText, exitBtn and gameOverPage are followed. They
  // aren't set in this function itself, so these lines must stay after the calls that build the
  // screen and the extras.
  scene.hub.AddCounter(Counter::Stars, *game.startButtonText);
  view.balance.HeldBy(scene.hub, "playerPhoneText");
  Alias(game, "gameCloseBtn", game.exitBtn->node());
  Alias(game, "clearBtn", game.collectBtn->node());
  Alias(game, "gameoverPopup", *game.gameOverPage);
}

}  // namespace gorvik
