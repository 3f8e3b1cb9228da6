/*
 * Builds the snake game's page and connects it to its manager. BuildSnake makes the manager and
 * the rice effect first, passes both to BuildEventGame, then fills the returned field with a score
 * plate and a fenced lawn. The rules card and the start hint go onto the fence after the lawn, so
 * they are drawn over it.
 */
#include "core/reward_effects.h"
#include "events/snake_game.h"
#include "scenes/events/event_frame.h"
#include "scenes/events/snake_lawn.h"

namespace gorvik {
namespace {

using namespace kit;

constexpr int kTurnRuleText = 1100060;
constexpr int kEatRuleText = 1100061;
constexpr int kCrashRuleText = 1100062;
constexpr int kTapToStartText = 1100063;
constexpr int kSteerHintText = 1100064;

constexpr float kFenceWidth = 18;
// The banner ad lies over the bottom of the screen during a play.
constexpr float kBannerHeight = 100;
constexpr float kScoreRowHeight = 94;

void BuildDocuments(Node& board, Game& game) {
  Node& card = BIND(game, documents, Panel(board, Place::Top(0, 60, 540, 200)).node());
  Icon(card, Place::Left(20, 3, 156, 156), "guide_snake_eat");
  // The icon ends at 20 + 156 = 176, so the text starts 16 further on. The wording follows the
  // game's event.
  Label(card, Place::Fill(192, 14, 18, 20), Tr(LookOf(game.event).pitchText), kBody.Sized(26).Left());
}

void BuildSwiper(Node& board, Game& game) {
  // The whole hint starts hidden, and the game holds this one node to show or hide all of it.
  Node& swiper = BIND(game, swiper, Hidden(Group(board)));
  FadeIn(swiper);
  Rounded(swiper, Place::Center(0, -90, 560, 300), kInk.WithAlpha(0.72f), 34);
  Pulse(Label(swiper, Place::Center(0, 6, 500, 70), Tr(kTapToStartText), kHuge.Sized(52).Colored(kYellow))
            .node());
  Icon(swiper, Place::Center(-120, -92, 64, 64), "arrow_left");
  Icon(swiper, Place::Center(120, -92, 64, 64), "arrow_right");
  Bob(Icon(swiper, Place::Center(0, -96, 96, 96), "finger").node(), {44, 0}, 1.4f);
  Label(swiper, Place::Center(0, -190, 520, 70), Tr(kSteerHintText), kLight.Sized(25).Wrapped());
}

}  // namespace

void BuildSnake(OnPlayScene& scene) {
  auto& game = AddManager<Game>(scene);
  scene.hub.snakeGameManager = &game;
  // Has to be set before BuildEventGame, whose arguments dereference it.
  game.riceEffet = &AddManager<RiceEffect>(scene);
  const EventGameView view = BuildEventGame(scene, scene.pages, game, *game.riceEffet,
                                            {{{"guide_snake_turn", kTurnRuleText},
                                              {"guide_snake_eat", kEatRuleText},
                                              {"guide_snake_crash", kCrashRuleText}}});
  Backdrop(view.backdrop, Place::Fill(), Color::Hex(0x58c06a), Color::Hex(0x2f9a5a));
  Wallpaper(view.backdrop, Place::Fill(), "snake_meadow", {400, 400}, Repeat::Tiles);

  // The fence adds 18 on each side, 36 in width. The lawn hangs 18 below the fence's top, so the
  // extra 6 in height makes the bottom rail 24 thick.
  const Vec2 size = SnakeLawn::kSize + Vec2{2 * kFenceWidth, 2 * kFenceWidth + 6};
  // Raising the middle by half the banner's height, 50, centres the stage in the space above the
  // banner. The extra 94 in height holds the score plate, which ends at 6 + 82 = 88 and so clears
  // the fence by 6.
  Node& stage = Group(view.field, Place::Center(0, kBannerHeight / 2, size.x, size.y + kScoreRowHeight));
  BIND(game, textScore, ScorePlate(stage, Place::Top(0, 6, 320, 82), game.event));
  Node& fence = Panel(stage, Place::Bottom(0, 0, size.x, size.y), Tone::Orange, 26).node();
  const Place lawn = Place::Top(0, kFenceWidth, SnakeLawn::kSize.x, SnakeLawn::kSize.y);
  // Reaches 4 past the lawn on every side and lies under it, which leaves a thin dark edge.
  Rounded(fence, Place::Top(0, kFenceWidth - 4, SnakeLawn::kSize.x + 8, SnakeLawn::kSize.y + 8), kInk, 6);
  BIND(game, Board, Group(fence, lawn).Add<SnakeLawn>());
  BuildDocuments(fence, game);
  BuildSwiper(fence, game);
  BuildPause(view, game);

  // The start button's text and the two pages used below are not assigned in this function, so
  // these lines stay after the build calls that receive the game.
  scene.hub.AddCounter(Counter::SnakeTokens, *game.startButtonText);
  view.balance.HeldBy(scene.hub, "playerRiceText");
  Alias(game, "canvasGroup", *game.page);
  Alias(game, "GameOver", *game.gameOverPage);
  Alias(game, "GamePanel", stage);
  Alias(game, "GamePanel.textScore", game.textScore->node());
}

}  // namespace gorvik
