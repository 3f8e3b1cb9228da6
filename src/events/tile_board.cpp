/*
 * Turns a swipe or a key press into a move on the number grid and shows the outcome with pooled
 * tiles. Update picks a direction, Move has grid_ work out the slides, Slide carries them over to
 * the tiles, and WaitForChanges then adds a tile and looks for the end of the game. grid_ holds
 * the numbers and tiles_ the objects on screen, both indexed by cell, so a change to one needs its
 * match in the other. No move starts while `waiting` is set.
 */
#include "events/tile_board.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_manager.h"
#include "data/pool_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "events/swipe_merge_game_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

// Both the tween and the wait in WaitForChanges use this, so that a new tile comes when the slides
// are due to end.
constexpr float kSlideSeconds = 0.1f;

std::optional<Swipe> PressedDirection() {
  const Input& input = Input::current();
  if (input.KeyDown(Key::W) || input.KeyDown(Key::Up)) return Swipe::Up;
  if (input.KeyDown(Key::A) || input.KeyDown(Key::Left)) return Swipe::Left;
  if (input.KeyDown(Key::S) || input.KeyDown(Key::Down)) return Swipe::Down;
  if (input.KeyDown(Key::D) || input.KeyDown(Key::Right)) return Swipe::Right;
  return std::nullopt;
}

void ReturnTile(Node& tile) {
  // A tween left running would go on moving the tile after the pool has it back.
  tween::KillAll(tile);
  PoolManager::inst->ReturnPoolObject(Tile::kPoolKey, tile);
}

}  // namespace

void Tile::SetState(int number) const {
  background->SetPicture("tile_plate_" + ToText(number));
  icon->SetPicture("tile_" + ToText(number));
  text->SetText(ToText(number));
}

void TileBoard::Update() {
  if (!gameManager->onPlay || !gameManager->page->activeSelf()) return;
  // Asked before `waiting` is checked, so touches are still followed during a slide. A swipe that
  // ends then is dropped, not queued.
  const std::optional<Swipe> swiped = DetectSwipeDirection();
  const std::optional<Swipe> swipe = swiped ? swiped : PressedDirection();
  if (!swipe || waiting || IsCovered()) return;
  Move(*swipe);
  if (swiped) Hub().PopSound(clip::kSwipeMove);
}

std::optional<Swipe> TileBoard::DetectSwipeDirection() {
  if (Input::current().touchCount() == 0 || IsCovered()) return std::nullopt;
  const Touch* touch = touch_.Follow();
  if (touch == nullptr || !touch->ended) return std::nullopt;
  const Vec2 way = touch->position - touch_.start();
  if (way.Length() <= swipeThreshold) return std::nullopt;
  // The longer axis decides. With a threshold of 70, a way of (90, -40) is about 98 long and gives
  // Right; a tie such as (60, 60) goes to the vertical and gives Up.
  if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? Swipe::Right : Swipe::Left;
  return way.y > 0 ? Swipe::Up : Swipe::Down;
}

// By a popup, a video or the battery saver.
bool TileBoard::IsCovered() const {
  // Walks up from whatever is topmost at the board's position. Reaching the board's own parent
  // means that nothing foreign lies over it; hitting nothing at all counts as covered.
  const Node* top = HitTest(Engine::current().canvas(), itemParents->position()).node;
  while (top != nullptr && top != itemParents->parent()) top = top->parent();
  return top == nullptr;
}

void TileBoard::Move(Swipe swipe) {
  if (!gameManager->ReturnNowEventState()) return gameManager->CloseEventPage();
  if (gameManager->IsItemArmed()) return;
  const std::vector<TileSlide> slides = grid_.Move(swipe);
  // The grid lists slides from the near edge outward, so a tile that takes in another is already
  // in its cell when the merging slide is handled.
  for (const TileSlide& slide : slides) Slide(slide);
  // A move that shifts nothing brings no new tile.
  if (!slides.empty()) StartSequence(WaitForChanges());
  gameManager->SetScore();
  gameManager->SetGuardianAnimation(GuardianAnimType::compress);
}

void TileBoard::Slide(const TileSlide& slide) {
  // The old cell is emptied first; a merging tile then belongs to no cell, and only its tween
  // still leads to it.
  Tile* tile = std::exchange(tiles_[slide.from], nullptr);
  Node& node = tile->node();
  tween::KillAll(node);
  const Tween way =
      tween::MoveLocal(node, cells[slide.to]->node().localPosition(), kSlideSeconds).SetEase(Ease::Linear);
  if (!slide.merges) {
    tiles_[slide.to] = tile;
    return;
  }
  way.OnComplete([&node] { ReturnTile(node); });
  // Grows the tile that was already in the cell, while the other is still sliding under it.
  ShowGrowth(slide.to);
  Hub().PopSound(clip::kSwipeMerge);
}

Sequence TileBoard::WaitForChanges() {
  waiting = true;
  co_await Wait(kSlideSeconds);
  waiting = false;
  // The game may have ended during the wait. `waiting` is cleared before this, so that the next
  // game can take moves.
  if (!nowPlayed) co_return;
  // Spawn would search a full board forever.
  if (grid_.TileCount() < TileGrid::kSize) CreateTile();
  EndIfStuck();
}

void TileBoard::EndIfStuck() const {
  if (grid_.CheckForGameOver()) gameManager->GameOver(SwipeMergeGameManager::Ending::BoardFull);
}

void TileBoard::SetGrid(const TileGrid& tiles) {
  // Goes before the copy, because Discard also zeroes the numbers. For the same reason `tiles`
  // must not be this board's own grid().
  for (int cell = 0; cell < TileGrid::kSize; ++cell) Discard(cell);
  grid_ = tiles;
  for (int cell = 0; cell < TileGrid::kSize; ++cell) {
    if (grid_.numbers[cell] != 0) ShowTile(cell);
  }
  gameManager->SetScore();
}

void TileBoard::CreateTile() {
  ShowTile(grid_.Spawn(Rng()));
  gameManager->SetScore();
}

// The cell must hold a tile, as ShowGrowth dereferences it. A tile of 8192 keeps its number but
// still plays the effect.
void TileBoard::UpgradeTile(int cell) {
  grid_.numbers[cell] = TileGrid::Grown(grid_.numbers[cell]);
  ShowGrowth(cell);
  gameManager->SetScore();
}

void TileBoard::RemoveTile(int cell) {
  Discard(cell);
  cells[cell]->SetTrigger("compose");
  gameManager->SetScore();
}

void TileBoard::HighlightTile(bool lit) const {
  for (const Tile* tile : tiles_) {
    if (tile != nullptr) tile->slot->SetActive(lit);
  }
}

void TileBoard::ShowTile(int cell) {
  auto& tile = PoolManager::inst->GetPoolItem<Tile>(Tile::kPoolKey);
  tiles_[cell] = &tile;
  tile.node().SetParent(*itemParents);
  tile.node().SetLocalPosition(cells[cell]->node().localPosition());
  tile.SetState(grid_.numbers[cell]);
  tile.slot->SetActive(gameManager->IsItemArmed());
  tile.myBtn->onClick.SetListener([this, &tile] {
    // Looks the cell up at the click, since the tile may have slid since it was shown. A tile that
    // is merging away is not found, and its click does nothing.
    const auto found = std::ranges::find(tiles_, &tile);
    if (found != tiles_.end()) gameManager->TileEvent(static_cast<int>(found - tiles_.begin()));
  });
  tile.SetActive(true);
}

void TileBoard::ShowGrowth(int cell) const {
  const Tile& tile = *tiles_[cell];
  tile.SetState(grid_.numbers[cell]);
  tile.node().SetAsLastSibling();
  tile.myAnim->SetTrigger("compose");
  cells[cell]->SetTrigger("compose");
}

// An empty cell is fine: its number stays 0 and nothing goes to the pool.
void TileBoard::Discard(int cell) {
  grid_.numbers[cell] = 0;
  if (const Tile* tile = std::exchange(tiles_[cell], nullptr)) ReturnTile(tile->node());
}

}  // namespace gorvik
