/*
 * Plays the metal board: spends the tongs on long chains of matching tiles, watches the video
 * offers, then uses the magnets. The board is read again for every move, since the one before has
 * changed it. LetBoardSettle must therefore come between moves.
 */
#include <algorithm>
#include <array>

#include "data/data_manager.h"
#include "dev/autoplay/bot.h"
#include "dev/autoplay/chores.h"
#include "dev/metal_board.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/buff_manager.h"
#include "services/reward_button.h"
#include "services/reward_video_manager.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {
namespace {

using Chain = std::vector<const SlotCollect*>;

constexpr int kTongsWorthAVisit = 8;
// A player sees a long chain, but seldom the very longest.
constexpr int kLooksPerTile = 25;
constexpr double kSecondsToLook = 1;
constexpr double kSecondsPerLink = 0.1;

// The x coordinate runs to row and y to col.
Chain AllTiles() {
  Chain tiles;
  for (int x = 0; x < Hub().metalCollectManager->row; ++x) {
    for (int y = 0; y < Hub().metalCollectManager->col; ++y) tiles.push_back(MetalBoard().TileAt(x, y));
  }
  return tiles;
}

// Searches depth first, taking each tile back off the chain after trying it. The longest chain is
// shared by all starting tiles, but the looks belong to one start and are used up across all its
// branches.
void Extend(Chain& chain, const Chain& tiles, Chain& longest, int& looks) {
  if (chain.size() > longest.size()) longest = chain;
  for (const SlotCollect* tile : tiles) {
    const bool fits = tile->type == chain.back()->type && tile->OneBlockCheck(*chain.back());
    // The order of the tests matters: a look is spent only on a tile that fits and isn't in the
    // chain yet.
    if (!fits || std::ranges::count(chain, tile) > 0 || --looks < 0) continue;
    chain.push_back(tile);
    Extend(chain, tiles, longest, looks);
    chain.pop_back();
  }
}

Chain FindLongChain() {
  const Chain tiles = AllTiles();
  Chain longest;
  for (const SlotCollect* first : tiles) {
    Chain chain{first};
    // On a board of 30 tiles this allows at most 30 * 25 = 750 links to be tried, which bounds a
    // search that could otherwise grow exponentially.
    int looks = kLooksPerTile;
    Extend(chain, tiles, longest, looks);
  }
  return longest;
}

Vec2 PointOf(const SlotCollect* tile) {
  return TilePoint(tile->x, tile->y);
}

void LetBoardSettle(Bot& bot) {
  bot.game.WaitUntil([] { return !MetalBoard().onEvent; });
  bot.game.Wait(kSecondsToLook);
  bot.Dismiss();
}

void BreakChain(Bot& bot) {
  const Chain chain = FindLongChain();
  // One finger stays down from the first tile to the last, pausing on each so that the game can
  // register it.
  bot.game.Down(0, PointOf(chain.front()));
  for (const SlotCollect* tile : chain) {
    bot.game.Move(0, PointOf(tile));
    bot.game.Wait(kSecondsPerLink);
  }
  bot.game.Up(0, PointOf(chain.back()));
  LetBoardSettle(bot);
}

void UseMagnet(Bot& bot) {
  const Chain tiles = AllTiles();
  const auto tilesAlike = [&](const SlotCollect* tile) {
    return std::ranges::count(tiles, tile->type, &SlotCollect::type);
  };
  bot.Tap(*Hub().metalCollectManager->magnetOpenBtn);
  // Picks a tile of the most common type. On a tie the first one found is taken.
  bot.game.Tap(PointOf(*std::ranges::max_element(tiles, {}, tilesAlike)));
  LetBoardSettle(bot);
}

void WatchOffers(Bot& bot) {
  const RewardVideoManager& page = *Hub().metalCollectVideoManager;
  for (size_t index = 0; index < page.rvBtns.size(); ++index) {
    const RewardVideoManager::Offer& offer = page.Offers()[index];
    if (!HasViewsLeft(offer) || Hub().buffManager->isBuffActive[offer.slot]) continue;
    bot.Tap(*Hub().metalCollectManager->buyPageOpenBtn);
    bot.TapAndWatchVideo(*page.rvBtns[index]->myBtn);
    // Returning to the field leaves the board, so it is opened again for the next offer and for
    // the magnets.
    bot.ReturnToField();
    bot.OpenFromTechHub(*Menu().metalCollectBtn);
  }
}

}  // namespace

// Metal buys nothing but research.
void CollectMetal(Bot& bot) {
  if (!bot.habits.research || Record().tongs < kTongsWorthAVisit) return;
  bot.OpenFromTechHub(*Menu().metalCollectBtn);
  // The number of moves is fixed before the first one, whereas the magnets are counted after the
  // offers and include any gained there.
  for (int moves = ToInt(Record().tongs); moves > 0; --moves) BreakChain(bot);
  if (bot.habits.videos) WatchOffers(bot);
  for (int magnets = ToInt(Record().magnet); magnets > 0; --magnets) UseMagnet(bot);
}

}  // namespace gorvik::autoplay
