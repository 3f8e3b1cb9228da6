/*
 * Plays the tile merging event through keys, swipes and taps, from the stake to the payout. Play
 * opens the page, stakes tokens and then lays out a chosen board, so that the outcome of each move
 * is known. The tests read the result from the board's grid, the stored preferences and the
 * event's currency.
 */
#include <limits>

#include "engine/ui.h"
#include "events/swipe_merge_game_manager.h"
#include "events/tile_board.h"
#include "platform/platform.h"
#include "play/event_test.h"

namespace gorvik {
namespace {

class SwipeMergeTest : public EventTest {
 protected:
  static TileBoard& Board() { return *Hub().swipeMergeGameManager->board; }
  // Cells count row by row, four to a row, from 0 at the top left to 15 at the bottom right.
  static int NumberOn(int cell) { return Board().grid().numbers[cell]; }
  static Preferences& Stored() { return Platform::current().preferences; }

  void Play(int stake, const TileGrid& tiles) {
    BootWith(EventState::Event2048);
    OpenEventGame(*this);
    StartStakedPlay(*this, stake);
    EXPECT_EQ(Board().grid().TileCount(), 2);
    // The game deals its own two tiles first. The chosen board replaces them only after this
    // pause.
    Wait(0.6);
    Board().SetGrid(tiles);
  }

  void SwipeBy(Vec2 pixels) {
    Drag(windowSize / 2, windowSize / 2 + pixels, 0.1);
    Wait(0.2);
  }

  void TapTile(int cell) {
    // Node positions are in canvas units, 720 across and counted from the bottom, while taps are
    // in pixels from the top. In a window 360 wide, a cell at (200, 300) is tapped at x 100 and
    // 150 above the lower edge.
    const Vec2 point = Board().cells[cell]->node().position() * (windowSize.x / 720);
    Tap(Vec2{point.x, windowSize.y - point.y});
  }

  void Collect() {
    TapWhenReady("collectBtn");
    TapWhenReady("collectFixBtn");
  }
};

TEST_F(SwipeMergeTest, AStakedGamePlayedToAFullBoardPaysOnceAndBuysInTheShop) {
  Play(2, {{8, 16, 32, 64, 128, 256, 128, 256, 8, 16, 32, 64, 16, 32, 8, 8}});
  EXPECT_EQ(Tokens(), 1);
  SwipeBy({40, 0});
  EXPECT_EQ(NumberOn(15), 8) << "too short for a swipe";
  SwipeBy({120, 30});
  EXPECT_EQ(NumberOn(15), 16);
  // The move left fills the one gap and puts a new tile in the corner, next to 8 and 64. No other
  // neighbours are equal, so a 2 or 4 there ends the game.
  Board().SetGrid({{8, 16, 32, 64, 128, 256, 128, 256, 8, 16, 32, 64, 0, 32, 64, 8}});
  PressKey(Key::A);
  WaitUntilVisible("gameoverPopup");
  // The board's score is multiplied by the stake, which is 2 here.
  const int score = Board().grid().ReturnScoreType2() * 2;

  // Neither key may get past the popup, to a new game or a second payout.
  PressKey(Key::Back);
  PressKey(Key::Up);
  EXPECT_FALSE(IsReachable("startButton") || IsReachable("collectBtn"));
  TakePayout();
  Wait(1);
  EXPECT_EQ(Currency(), score);
  EXPECT_EQ(Stored().GetInt("hiscore"), score);
  EXPECT_EQ(Board().grid().TileCount(), 0);
  BuyMagnetInShop();
}

TEST_F(SwipeMergeTest, AGameSurvivesClosingItsPageInMidMoveAndTakesNoInputWhileCovered) {
  Play(3, {{0, 0, 0, 64}});
  // The tile is still on its way from cell 3 to cell 15 when the page closes. The move must be
  // complete on return, and the keys pressed while the page is closed or covered must not add
  // another.
  PressKey(Key::Down);
  PressKey(Key::Back);
  Wait(0.3);
  PressKey(Key::Left);
  OpenEventGame(*this);
  TapWhenReady("collectBtn");
  PressKey(Key::Left);
  SwipeBy({-120, 0});
  EXPECT_EQ(NumberOn(15), 64);

  TapWhenReady("cancleBtn");
  SwipeBy({0, -120});
  // One tile on the screen for each number on the grid: the interrupted move leaves no stray tile
  // behind.
  EXPECT_EQ(Board().grid().TileCount(), static_cast<int>(FindAll("Tile.myBtn").size()));
  EXPECT_EQ(NumberOn(15), 0);
  const int score = Board().grid().ReturnScoreType2() * 3;
  EXPECT_EQ(TextOf("SwipeMergeGameManager.scoreText"), Tr(530001, score));
  Collect();
  TakePayout();
  Wait(1);
  EXPECT_EQ(Currency(), score);
  EXPECT_FALSE(IsVisible("SwipeMergeGameManager.page"));
  EXPECT_EQ(BackStackDepth(), 0);
}

TEST_F(SwipeMergeTest, TheTapsThatCloseAndReopenThePageMakeNoMove) {
  const TileGrid tiles{{2, 4, 8, 16}};
  Play(1, tiles);
  Tap("SwipeMergeGameManager.exitBtn");
  OpenEventGame(*this);
  // Gives a move that the taps might have set off time to show.
  Wait(0.3);
  EXPECT_EQ(Board().grid().numbers, tiles.numbers);
  SwipeBy({0, 120});
  EXPECT_EQ(NumberOn(12), 2) << "a swipe of its own still moves";
}

TEST_F(SwipeMergeTest, ItemsComeFromStockOrVideoAndWorkOncePerGame) {
  Play(1, {{4096}});
  // With a single tile on the board the remover only answers with a message.
  Tap("rewardButtons[2].myBtn");
  EXPECT_TRUE(ShowsText(Tr(530022)));
  Board().SetGrid({{4096, 8, 2}});
  Wait(1.2);
  Tap("rewardButtons[2].myBtn");
  TapWhenReady("rewardPopup.rewardBtn");
  WatchVideo();
  PressKey(Key::Down);
  EXPECT_EQ(NumberOn(0), 4096) << "nothing moves while an item is armed";
  // Back disarms the item without using it up, so the one earned by the video is still in stock.
  PressKey(Key::Back);
  EXPECT_EQ(Stored().GetInt("Reward_Remover"), 1);

  Stored().SetInt("Reward_Upgrade", 2);
  Tap("rewardButtons[2].myBtn");
  // The last button tapped decides: the upgrade is armed in place of the remover. It refuses the
  // 4096 and stays armed for the next tile, which turns from 8 to 16.
  Tap("rewardButtons[1].myBtn");
  TapTile(0);
  EXPECT_TRUE(ShowsText(Tr(530023)));
  Wait(1.2);
  TapTile(1);
  Tap("rewardButtons[2].myBtn");
  TapTile(2);
  EXPECT_EQ(Board().grid().numbers, (TileGrid{{4096, 16}}.numbers));
  EXPECT_EQ(Stored().GetInt("Reward_Upgrade"), 1);
  EXPECT_EQ(Stored().GetInt("Reward_Remover"), 0);
  // One upgrade is left in stock, yet its button is out of reach, as each item works once in a
  // game.
  EXPECT_FALSE(IsReachable("rewardButtons[1].myBtn") || IsReachable("rewardButtons[2].myBtn"));
  EXPECT_EQ(BackStackDepth(), 1);
}

TEST_F(SwipeMergeTest, AnUpgradeThatLeavesNoMoveEndsTheGameAndItsScoreSaturates) {
  // The two 2s are the only equal neighbours. Raising one to 4 leaves a full board without a move.
  Play(1, {{2, 2, 8, 16, 32, 64, 128, 256, 4, 8, 16, 32, 32, 64, 128, 256}});
  // Twice this stake is 2147483646, one below the largest int, so a score of 3 or more would
  // overflow and must stop at the limit.
  Hub().swipeMergeGameManager->useCost = std::numeric_limits<int>::max() / 2;
  Stored().SetInt("Reward_Upgrade", 1);
  Tap("rewardButtons[1].myBtn");
  TapTile(0);
  TakePayout();
  Wait(1);
  EXPECT_EQ(Currency(), std::numeric_limits<int>::max());
}

TEST_F(SwipeMergeTest, AMoveAfterTheEventsEndClosesThePageWithoutPaying) {
  Play(1, {{0, 64}});
  // Moves the clock beyond the end of the event while its page is open. The next move is then
  // refused: the 64 stays in cell 1.
  TimeWatcher::inst->nowNetworkTime = TimeWatcher::inst->nowNetworkTime.AddSeconds(8 * 24 * 3600.0);
  PressKey(Key::Left);
  EXPECT_TRUE(ShowsText(Tr(700110)));
  EXPECT_FALSE(IsVisible("SwipeMergeGameManager.page"));
  EXPECT_EQ(NumberOn(1), 64);
  EXPECT_EQ(Currency(), 0);
}

}  // namespace
}  // namespace gorvik
