/*
 * Builds the swipe merge game: its page, the tile board, the row of tile pictures, the item
 * buttons and the popups. BuildSwipeMerge creates the manager and its effect first, lets
 * BuildEventGame make the shared frame, and then hands parts of that frame to the helpers, which
 * bind what they build to the manager. The order of calls sets both what is drawn on top and the
 * order of the lists that the game and the board hold. Tiles are not made here; the pool gets a
 * builder for them.
 */
#include "core/reward_effects.h"
#include "data/pool_manager.h"
#include "events/reward_button_in_2048.h"
#include "events/swipe_merge_game_manager.h"
#include "events/tile_board.h"
#include "scenes/events/merge_parts.h"
#include "ui/reward_popup.h"

namespace gorvik {
namespace {

using namespace kit;

constexpr int kBoardFullText = 1101005;
constexpr int kSlideGuideText = 1101006;
constexpr int kMergeGuideText = 1101007;
constexpr int kFullGuideText = 1101008;

constexpr float kTileSize = 146;
constexpr float kCellPitch = 156;
constexpr float kBoardY = 22;
constexpr float kLadderY = -356;

// Cells count row by row from the top left, around the middle of the board. With a side of 4, cell
// 6 is in row 1 and column 2, so x is (2 - 1.5) * 156 = 78 and y is (1.5 - 1) * 156 = 78. The
// pitch leaves 10 between tiles.
Place CellPlace(int cell) {
  constexpr float kMiddle = (TileGrid::kSide - 1) / 2.0f;
  const int row = cell / TileGrid::kSide;
  const int column = cell % TileGrid::kSide;
  return Place::Center((static_cast<float>(column) - kMiddle) * kCellPitch,
                       (kMiddle - static_cast<float>(row)) * kCellPitch, kTileSize, kTileSize);
}

// The pool passes in a bare node, and this makes it a tile. The visible parts hang from an inner
// face, and both clips scale only that face, so they never disturb the place or scale of the
// tile's own node.
void BuildTile(Node& node) {
  node.SetPlace(Place::Sized(kTileSize, kTileSize));
  auto& tile = node.Add<Tile>();
  BIND(tile, myBtn, node.Add<Button>());
  Node& face = BIND(tile, background, Icon(node, Place::Fill())).node();
  BIND(tile, icon, Icon(face, Place::Top(0, 10, 92, 92)));
  BIND(tile, text, Label(face, Place::Bottom(0, 9, 126, 48), "", kBold.Sized(36)));
  BIND(tile, slot, Pulse(Icon(face, Place::Fill(-8), "tile_highlight").node(), 0.05f, 0.6f));

  const Curve appear{{0, 0.2f}, {0.18f, 1, Ease::OutBack}};
  // Swells to 1.24 at 0.1 seconds and is back to 1 at 0.3, the clip's full length.
  const Curve swell{{0, 1}, {0.1f, 1.24f, Ease::OutQuad}, {0.3f, 1, Ease::OutBack}};
  tile.myAnim = &node.Add<Animator>();
  tile.myAnim->AddDefaultClip("appear", 0.18f, [&face, appear](float t) { face.SetScale(appear(t)); });
  tile.myAnim->AddClip("compose", 0.3f, [&face, swell](float t) { face.SetScale(swell(t)); });
}

Animator& BuildSplash(Node& parent, const Place& place) {
  Node& cell = Group(parent, place);
  auto& bubbles = Group(cell, Place::Fill(30))
                      .Add<Particles>(ParticleStyle{.picture = "soap_bubble",
                                                    .seconds = {0.35f, 0.7f},
                                                    .size = {20, 46},
                                                    .speed = {260, 520},
                                                    .spin = {0, 0},
                                                    .gravity = {0, 260},
                                                    .drag = 4,
                                                    .burst = 9});
  auto& animator = cell.Add<Animator>();
  // The clip poses nothing and serves only as a timer: the bubbles burst at 0.05 seconds, while a
  // tile's own "compose" swell is still growing.
  animator.AddClip("compose", 0.1f, [](float) {}).At(0.05f, [&bubbles] { bubbles.Play(); });
  return animator;
}

void BuildBoard(Node& stage, SwipeMergeGameManager& game) {
  // The board component lives on the game's node, not on the tub that shows it, and the two hold
  // pointers to each other.
  auto& board = game.node().Add<TileBoard>();
  game.board = &board;
  board.gameManager = &game;
  Node& tub = Alias(game, "board", Group(stage, Place::Center(0, kBoardY, 720, 760)));
  Icon(tub, Place::Fill(), "bath_tub").touchRule = TouchRule::Take;
  for (int cell = 0; cell < TileGrid::kSize; ++cell)
    Rounded(tub, CellPlace(cell), kWhite.WithAlpha(0.2f), 24);
  // The bubbles of a merge rise from under the tiles, whose numbers they leave clear.
  for (int cell = 0; cell < TileGrid::kSize; ++cell)
    BIND_NEXT(board, cells, BuildSplash(tub, CellPlace(cell)));
  BIND(board, itemParents, Group(tub));
  PoolManager::inst->Register(Tile::kPoolKey, BuildTile);
}

// What turns into what, from the drop to the crown.
void BuildLadder(Node& stage) {
  Node& shelf = Plate(stage, Place::Center(0, kLadderY, 696, 66), Finish::Raised, Tone::White, 26).node();
  Node& row = Row(shelf, Place::Center(0, 3, 670, 48), 3).node();
  // Each number needs a picture named after it, such as "tile_8" for 8. The largest number appears
  // only if doubling the smallest lands on it.
  for (int number = TileGrid::kSmallestNumber; number <= TileGrid::kLargestNumber; number *= 2) {
    Icon(row, Place::Sized(48, 48), "tile_" + std::to_string(number));
  }
}

void BuildItemHint(Node& field, SwipeMergeGameManager& game) {
  // Reaches 2000 past the field on both sides to darken wide screens too. The plate goes into a
  // Stage inside it, so its place does not depend on that width.
  Node& dim = BIND(game, background, Hidden(Group(field, Place::Fill(-2000, 0, -2000, 0))));
  FadeIn(Cover(dim, 0.7f).node());
  Node& plate = Panel(Stage(dim), Place::Top(0, 14, 680, 164)).node();
  PopIn(plate);
  BIND(game, rewardText, Label(plate, Place::Fill(24, 10, 116, 16), "", kBody.Sized(30)));
  BIND(game, closeRvBtn, CloseButton(plate, Place::Right(18, 3, kTouchSize, kTouchSize)).button);
}

// Puts two buttons in the same place: the normal one and a gold one that starts hidden above it.
// Both lists grow by one in each call, so the same index finds both buttons of an item.
RewardButtonIn2048& BuildItem(Node& stage, SwipeMergeGameManager& game, float left, const char* picture,
                              int nameText) {
  const Place place = Place::BottomLeft(left, 42, 124, 116);
  auto& item = BIND_NEXT(game, rewardButtons, BuildItemButton(stage, place, picture, nameText));
  Button& armed = HudButton(stage, place, picture, Tr(nameText), Tone::Gold).button;
  BIND_NEXT(game, rewardButtonsActive, Hidden(armed));
  return item;
}

}  // namespace

void BuildSwipeMerge(OnPlayScene& scene) {
  auto& game = AddManager<SwipeMergeGameManager>(scene);
  scene.hub.swipeMergeGameManager = &game;
  // Has to be set before BuildEventGame, whose arguments dereference it.
  game.effecter = &AddManager<ToothEffecter>(scene);
  const EventGameView view = BuildEventGame(scene, scene.pages, game, *game.effecter,
                                            {{{"guide_swipe_slide", kSlideGuideText},
                                              {"guide_swipe_merge", kMergeGuideText},
                                              {"guide_swipe_full", kFullGuideText}}});
  Scenery(view.backdrop, "bath_wall", Repeat::Mirrors);
  // Two bubbles a second that live 5 to 8 seconds settle at 10 to 16 at a time, and the burst of
  // 10 starts the view close to that.
  Group(view.backdrop, Place::BottomBar(0, 900))
      .Add<Particles>(ParticleStyle{.picture = "soap_bubble",
                                    .seconds = {5, 8},
                                    .size = {30, 80},
                                    .speed = {50, 110},
                                    .degrees = {75, 105},
                                    .spin = {0, 0},
                                    .burst = 10,
                                    .perSecond = 2,
                                    .playsOnEnable = true});

  Node& stage = Stage(view.field);
  Node& plate = Plate(stage, Place::TopLeft(24, 18, 440, 92), Finish::Raised, Tone::Navy, 30).node();
  BIND(game, scoreText, Label(plate, Place::Fill(20, 4, 20, 10), "", kTitle));
  // The kit:: prefix tells the kit's function from the Counter type used in the next line.
  Text& hearts = kit::Counter(stage, Place::TopLeft(150, 120, 170, 52), "heart").label;
  scene.hub.AddCounter(Counter::Hearts, hearts).HeldBy(game, "heartCount");
  BuildMergeExtras(view, game, Place::BottomRight(20, 48, 220, 100), Place::Center(230, 458, 190, 190));
  // Built between the two stages on purpose: its dimming covers the score and hearts, while the
  // board and the ladder, added afterwards, stay bright above it.
  BuildItemHint(view.field, game);
  Node& front = Stage(view.field);
  BuildBoard(front, game);
  BuildLadder(front);

  Node& items = Alias(game, "rewardBtns", Group(view.controls));
  // These three calls fix each item's index, so a new or moved item shifts the others. They start
  // 148 apart and are 124 wide, which leaves gaps of 24. The first item has its video sign
  // switched off.
  BuildItem(items, game, 24, "question", SwipeMergeGameManager::kInfoTitleText).videoSign->SetActive(false);
  BuildItem(items, game, 172, "tile_upgrade", SwipeMergeGameManager::kUpgradeText);
  BuildItem(items, game, 320, "tile_remover", SwipeMergeGameManager::kRemoverText);
  BIND(game, rewardPopup, BuildRewardPopup(view.popups, Tone::Teal));
  Text& notice = Toast(view.popups, Tr(kBoardFullText), -40);
  notice.SetStyle(kTitle);
  // The toast returns its text, so the text's parent is bound, and the game switches the whole
  // notice rather than the words alone.
  BIND(game, gameoverPopup, *notice.node().parent());

  view.balance.HeldBy(game, "toothCount");
  Alias(game, "scoreBar", plate);
  // The page, the text and the button behind these aliases are not assigned in this function, so
  // the lines stay after the build calls that receive the game.
  Alias(game, "gameOver", *game.gameOverPage);
  Alias(game, "gameoverCount", game.clearScoreText->node());
  Alias(game, "gameoverButton", game.okBtn->node());
}

}  // namespace gorvik
