/*
 * Fills the board with pooled tiles, removes a chain or a whole colour, and lets the columns fall
 * and refill. BlockBreak and AllCollectColor share one course: set onEvent to block presses, hide
 * the tiles and send off their rewards, call Replace, then charge one pair of tongs or one magnet.
 * boardSlots_ is indexed by column and then by height from the bottom, and each tile's x and y
 * must agree with its slot. IdleTalk runs beside this and makes the guardian speak when the timer
 * has run down.
 */
#include "events/metal_collect/collect_game_board.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "events/metal_collect/metal_collect_effext.h"
#include "events/metal_collect/speech_box.h"
#include "events/metal_collect_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/clips.h"
#include "ui/guardian_view.h"

namespace gorvik {
namespace {

constexpr float kDropHeight = 800;
constexpr float kBounceDepth = 20;
constexpr int kTutorialLineLength = 6;
constexpr float kTalkTick = 0.1f;

MetalCollectManager& Page() {
  return *Hub().metalCollectManager;
}

}  // namespace

void CollectGameBoard::OnEnable() {
  StartSequence(IdleTalk());
}

void CollectGameBoard::SetNewField(int row, int col) {
  // Every column gets its full height of empty slots first, because CellPosition divides by these
  // sizes while the tiles are being created.
  boardSlots_.assign(row, Tiles(col));
  for (int x = 0; x < row; ++x) {
    for (int y = 0; y < col; ++y) CreateRandomCollect(x, y);
  }
}

void CollectGameBoard::SetTutorialBoardSet() {
  // Tiles are changed in place, so the field must already be dealt, with at least six columns of
  // four tiles; otherwise TileAt throws.
  for (int x = 0; x < kTutorialLineLength; ++x) TileAt(x, kTutorialLineHeight)->SetTutorial();
}

void CollectGameBoard::MagnetModeOn(bool isTutorial) {
  if (!isTutorial && (tutorial_01 || tutorial_02)) return;
  // A chain left in hand would make OnPress ignore the tap that picks the colour, and its release
  // would still break it.
  DropChain();
  onMagnet = true;
  Page().magnetModePanel->SetActive(true);
}

void CollectGameBoard::MagnetModeOff() {
  onMagnet = false;
  Page().magnetModePanel->SetActive(false);
}

// Gives the middle of a cell as a fraction of the parent's rectangle. With six columns, column 0
// lies at 0.5 / 6, about 0.08, and column 5 at 5.5 / 6, about 0.92.
Vec2 CollectGameBoard::CellPosition(int x, int y) const {
  const auto middleOf = [](int cell, std::size_t cells) {
    return (static_cast<float>(cell) + 0.5f) / static_cast<float>(cells);
  };
  return itemParents->rect().At({middleOf(x, boardSlots_.size()), middleOf(y, boardSlots_[x].size())});
}

// The slot must be empty: a pointer already in it is overwritten, and its tile is not returned to
// the pool.
SlotCollect& CollectGameBoard::CreateRandomCollect(int x, int y) {
  auto& tile = PoolManager::inst->GetPoolItem<SlotCollect>(SlotCollect::kPoolKey);
  tile.node().SetParent(*itemParents);
  tile.node().SetLocalPosition(CellPosition(x, y));
  tile.x = x;
  tile.y = y;
  tile.SetSlot();
  tile.SetActive(true);
  // A reused tile was last told to "hide" when it was broken.
  tile.myAnim->Reset();
  tile.myEvent->onPress.SetListener([this, &tile] { OnPress(tile); });
  tile.myEvent->onEnter.SetListener([this, &tile] { OnEnter(tile); });
  tile.myEvent->onRelease.SetListener([this, &tile] { OnRelease(tile); });
  boardSlots_[x][y] = &tile;
  return tile;
}

void CollectGameBoard::Drop(const SlotCollect& tile) const {
  Node& node = tile.node();
  const Vec2 cell = CellPosition(tile.x, tile.y);
  const float seconds = Page().speed;
  // The tile may still be falling from an earlier refill, and two tweens would pull the node to
  // different cells.
  tween::KillAll(node);
  // Falls 20 units past the cell and then rises into it. At a speed of 0.2 that is 0.2 seconds
  // down and about 0.07 back up.
  tween::MoveLocal(node, cell - Vec2{0, kBounceDepth}, seconds).OnComplete([&node, cell, seconds] {
    tween::MoveLocal(node, cell, seconds / 3);
  });
}

void CollectGameBoard::Replace(const Tiles& broken) {
  for (const SlotCollect* tile : broken) {
    // The slot is found through the tile's own coordinates, so nothing may move between choosing
    // the tiles and this call.
    boardSlots_[tile->x][tile->y] = nullptr;
    PoolManager::inst->ReturnPoolObject(SlotCollect::kPoolKey, tile->node());
  }
  FillEmptySlots();
}

void CollectGameBoard::FillEmptySlots() {
  for (int x = 0; x < std::ssize(boardSlots_); ++x) {
    Tiles& column = boardSlots_[x];
    const auto height = static_cast<int>(column.size());
    // Erasing the gaps slides the remaining tiles down in their order. A column A, gap, B, gap, C,
    // D becomes A, B, C, D with kept at 4; B, C and D fall, A stays, and heights 5 and 4 get new
    // tiles.
    std::erase(column, nullptr);
    const auto kept = static_cast<int>(column.size());
    // The full height must be back before Drop or CellPosition is called, as the cell size depends
    // on it.
    column.resize(height);
    for (int y = 0; y < kept; ++y) {
      // The exchange stores the new height and yields the old one, so a tile that kept its place
      // is not animated.
      if (std::exchange(column[y]->y, y) != y) Drop(*column[y]);
    }
    for (int y = height - 1; y >= kept; --y) {
      const SlotCollect& tile = CreateRandomCollect(x, y);
      // Each new tile starts the same distance above its own cell, so the new ones keep their
      // spacing while they fall.
      tile.node().SetLocalPosition(CellPosition(x, y) + Vec2{0, kDropHeight});
      Drop(tile);
    }
  }
}

// The chain is taken by value because the sequence runs on after OnRelease and its local copy are
// gone.
Sequence CollectGameBoard::BlockBreak(Tiles chain) {
  onEvent = true;
  Cheer();
  for (const SlotCollect* tile : chain) {
    tile->myAnim->SetTrigger("hide");
    Hub().PopSound(clip::kMetalBreak);
    MetalCollectEffext::ShowFor(*tile, true);
    co_await Wait(0.05);
  }
  // Leaves the last tile time to hide before Replace takes them all away. A chain of six takes 6 *
  // 0.05 + 0.3 = 0.6 seconds up to here.
  co_await Wait(0.3);
  Replace(chain);
  Hub().RemovePlayerTongs(1);
  if (!std::exchange(tutorial_01, false)) {
    onEvent = false;
    co_return;
  }
  // The tutorial frees the board when it has finished speaking.
  Hub().tutorialManager->swipeEffect_Collect->SetActive(false);
  Hub().tutorialManager->CallMetalCollectNextSequence();
}

Sequence CollectGameBoard::AllCollectColor(SlotCollect::SlotType type) {
  GameManager& hub = Hub();
  onEvent = true;
  Cheer();
  // Three sounds stand in for the arrivals, since ShowFor is told below to keep each tile's flight
  // silent.
  for (const double delay : {0.5, 0.6, 0.7}) hub.After(delay, [] { Hub().PopSound(clip::kReward); });
  hub.PopSound(clip::kMetalBreak);
  Tiles gathered;
  for (const Tiles& column : boardSlots_) {
    for (SlotCollect* tile : column) {
      // No slot is null here, because Replace has refilled the board before onEvent lets another
      // press through.
      if (tile->type != type) continue;
      gathered.push_back(tile);
      tile->myAnim->SetTrigger("hide");
      MetalCollectEffext::ShowFor(*tile, false);
    }
  }

  co_await Wait(0.5);
  Replace(gathered);
  hub.RemovePlayerMagnet(1);
  MagnetModeOff();
  if (std::exchange(tutorial_02, false)) {
    // The tutorial's magnet step ends with a count of zero, whatever it was before.
    Record().magnet = 0;
    hub.SetPlayerMagnet();
    hub.tutorialManager->CallMetalMagnetNextSequence();
  }
  // Keeps touches out while the new tiles fall and settle, which takes about 0.27 seconds at the
  // default speed.
  co_await Wait(0.5);
  onEvent = false;
}

void CollectGameBoard::Cheer() {
  Page().guardian->SetGuardianAnimation(GuardianAnimType::sell);
  Say(Data().common.SG_get_talk);
}

Sequence CollectGameBoard::IdleTalk() {
  co_await Wait(5);
  for (;;) {
    co_await Wait(kTalkTick);
    // The countdown stands still while a line is shown. With two seconds of bubble and three of
    // pause, idle lines come about five seconds apart.
    if (Page().speechBox->onBox) continue;
    if (timer > 0) {
      timer -= kTalkTick;
    } else {
      Say(Data().common.SG_idle_talk);
    }
  }
}

void CollectGameBoard::Say(const std::vector<int>& lines) {
  if (lines.empty()) return;
  const int last = lastCnt_;
  // Rolls again while the index equals the last one; a single line is accepted at once, or the
  // loop would not end. Cheers and idle talk share lastCnt_, so an index used by one is also
  // skipped in the other's list.
  do {
    lastCnt_ = CosmeticRng().Range(0, static_cast<int>(lines.size()));
  } while (lastCnt_ == last && lines.size() > 1);
  Page().speechBox->OnBox(lines[lastCnt_]);
}

}  // namespace gorvik
