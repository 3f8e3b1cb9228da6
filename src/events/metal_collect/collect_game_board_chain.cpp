/*
 * Turns touches into a chain of tiles. A press starts it, entering tiles extends or shortens it,
 * and the release of the first tile hands it to BlockBreak. slots_ and lines_ have equal length,
 * since Link and Unlink change both together. In magnet mode a press takes the tile's whole colour
 * instead and no chain is begun.
 */
#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "engine/animator.h"
#include "engine/input.h"
#include "events/metal_collect/chain_line.h"
#include "events/metal_collect/collect_game_board.h"
#include "events/metal_collect_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/clips.h"

namespace gorvik {

void CollectGameBoard::Update() {
  // Only the newest line follows the pointer; the earlier ones stay where OnEnter aimed them.
  if (!lines_.empty()) lines_.back()->ReachTo(Input::current().pointerPosition());
}

void CollectGameBoard::OnPress(SlotCollect& tile) {
  GameManager& hub = Hub();
  // A chain in hand means that another finger is drawing, so a second press must not start over.
  if (hub.tutorialManager->onBtnLock || onEvent || !slots_.empty()) return;
  if (onMagnet) {
    hub.StartSequence(AllCollectColor(tile.type));
  } else if (Record().tongs > 0) {
    Link(tile);
  } else {
    hub.metalCollectManager->OpenOffers();
  }
}

void CollectGameBoard::OnEnter(SlotCollect& tile) {
  if (slots_.empty()) return;
  const SlotCollect& top = *slots_.back();
  const bool inChain = std::ranges::find(slots_, &tile) != slots_.end();
  // OneBlockCheck also accepts the top tile itself, so inChain is what keeps a tile from being
  // linked twice.
  if (!inChain && tile.type == top.type && tile.OneBlockCheck(top)) {
    // Fixes the current line on the new tile's cell before Link adds another, after which Update
    // no longer moves this one.
    lines_.back()->ReachTo(itemParents->toWorld().Apply(CellPosition(tile.x, tile.y)));
    Link(tile);
  } else if (slots_.size() > 1 && &tile == slots_[slots_.size() - 2]) {
    // Going back one tile takes off the last. In a chain A, B, C, entering B drops C, while
    // entering A changes nothing.
    Unlink();
  }
}

void CollectGameBoard::OnRelease(const SlotCollect& tile) {
  // Only the finger that began the chain ends it.
  if (slots_.empty() || &tile != slots_.front()) return;
  // One tile alone breaks nothing and costs no tongs; two are enough for a break.
  if (slots_.size() == 1) return DropChain();
  // The tiles stay lit until each one's turn to break.
  const Tiles chain = std::exchange(slots_, {});
  // The exchange empties lines_ at once, so Update cannot stretch a line that is back in the pool.
  for (const ChainLine* line : std::exchange(lines_, {}))
    PoolManager::inst->ReturnPoolObject(ChainLine::kPoolKey, line->node());
  Hub().StartSequence(BlockBreak(chain));
}

void CollectGameBoard::Link(SlotCollect& tile) {
  auto& line = PoolManager::inst->GetPoolItem<ChainLine>(ChainLine::kPoolKey);
  line.node().SetParent(*lineParents);
  // The tile itself may still be falling.
  line.node().SetPosition(itemParents->toWorld().Apply(CellPosition(tile.x, tile.y)));
  // Gives the line zero length, as a reused one still has the size of its last use.
  line.ReachTo(line.node().position());
  line.core->color = Hub().metalCollectManager->lineColors.at(static_cast<std::size_t>(tile.type));
  line.SetActive(true);
  lines_.push_back(&line);
  slots_.push_back(&tile);
  tile.myAnim->SetTrigger("Touch");
  Hub().PopSound(clip::kMetalLink);
}

void CollectGameBoard::Unlink() {
  // The chain must not be empty here, as back() needs an element.
  slots_.back()->myAnim->SetTrigger("default");
  PoolManager::inst->ReturnPoolObject(ChainLine::kPoolKey, lines_.back()->node());
  slots_.pop_back();
  lines_.pop_back();
}

// Does nothing without a chain, so ExitPage and MagnetModeOn call it unchecked.
void CollectGameBoard::DropChain() {
  while (!slots_.empty()) Unlink();
}

}  // namespace gorvik
