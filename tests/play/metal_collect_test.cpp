/*
 * Plays the metal board by touch and compares the metal, tongs, gems and magnets that result.
 * OpenWithRed replaces the board's contents with a known 6 by 6 pattern; Draw then presses and
 * drags along a chain, and Break also lifts the finger. Tiles break and fall over time, so most
 * tests wait before they read the record. ExpectEveryTileInItsCell afterwards confirms that the
 * board's grid, the tiles' own coordinates and their places on the screen agree.
 */
#include "dev/metal_board.h"
#include "engine/animator.h"
#include "engine/drawing/image.h"
#include "engine/drawing/pictures.h"
#include "play/play_test.h"
#include "progression/daily_quest_manager.h"

namespace gorvik {
namespace {

using SlotType = SlotCollect::SlotType;
using ItemType = SlotCollect::ItemType;

// Both run from 0 to 5. y counts upwards, so tiles fall towards y 0.
struct Cell {
  int x;
  int y;
};

class MetalCollectTest : public PlayTest {
 protected:
  // Opens a board of plain blue tiles with these cells red.
  void OpenWithRed(const std::vector<Cell>& red, const RecordEdit& edit = {}) {
    BootToMainScreen(edit);
    OpenMetalCollect(*this);
    // Cells are numbered column by column: 8 is x 1, y 2. Colour and item are both overwritten, so
    // nothing special is left on the board unless a test puts it there.
    for (int cell = 0; cell < 36; ++cell) {
      Tile({cell / 6, cell % 6}).type = SlotType::Blue;
      Tile({cell / 6, cell % 6}).itemType = ItemType::normal;
    }
    for (const Cell cell : red) Tile(cell).SetTutorial();
  }

  // Finds the tile that is in the cell now. After a break the cell may hold another, while a
  // reference taken earlier follows its tile.
  static SlotCollect& Tile(Cell cell) { return *MetalBoard().TileAt(cell.x, cell.y); }

  // Needs at least one cell and leaves the finger down, so the caller has to lift it.
  void Draw(const std::vector<Cell>& cells) {
    Down(0, TilePoint(cells[0].x, cells[0].y));
    for (const Cell cell : cells) Move(0, TilePoint(cell.x, cell.y));
  }

  void Break(const std::vector<Cell>& cells) {
    Draw(cells);
    Up(0, TilePoint(cells.back().x, cells.back().y));
  }

  static void ExpectEveryTileInItsCell() {
    const Rect area = MetalBoard().itemParents->rect();
    EXPECT_EQ(MetalBoard().itemParents->childCount(), 36);
    for (int cell = 0; cell < 36; ++cell) {
      const SlotCollect& tile = Tile({cell / 6, cell % 6});
      // The middle of a cell lies half a cell past its corner: x 2 is at 2.5 / 6 of the width.
      const Vec2 middle = area.At((Vec2(tile.x, tile.y) + Vec2{0.5f, 0.5f}) / 6);
      EXPECT_EQ(tile.x * 6 + tile.y, cell);
      EXPECT_LT((tile.node().localPosition() - middle).Length(), 0.1f);
    }
  }
};

TEST_F(MetalCollectTest, AChainTakesOnlyNewNeighboursOfItsColourAndCostsOnePairOfTongs) {
  OpenWithRed({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {5, 5}});
  Data().techBonus.junkBonus = 50;
  const double tongs = Record().tongs;

  // Stepping back to the first tile leaves nothing to break.
  Break({{0, 0}, {1, 0}, {2, 1}, {1, 0}, {0, 0}});
  EXPECT_FALSE(MetalBoard().onEvent);

  // A blue neighbour, a far red one and one already linked are passed over; the last is stepped back from.
  const SlotCollect& above = Tile({0, 1});
  Break({{0, 0}, {0, 1}, {1, 0}, {2, 1}, {5, 5}, {0, 0}, {3, 1}, {2, 1}});
  Wait(1.2);
  // The chain ends as (0,0), (1,0) and (2,1), a diagonal step being allowed; (3,1) was joined and
  // then stepped back from. The bonus of 50 is a percentage, hence 1.5.
  EXPECT_EQ(Record().junk, 3 * 1.5 * Data().common.SG_metal_get_count);
  for (const auto& quest : Data().dailyMission.listdaliymissionRow) {
    // Quests whose type ends in 07 count metal, and must count it with the bonus included.
    if (quest.mission_type % 100 == 7)
      EXPECT_EQ(Hub().dailyQuestManager->ProgressOf(quest).count, Record().junk);
  }
  EXPECT_EQ(Record().tongs, tongs - 1);
  // The tile from one cell higher has fallen into the gap, rather than a new one being made there.
  EXPECT_EQ(&Tile({0, 0}), &above);
  ExpectEveryTileInItsCell();
  EXPECT_EQ(MetalBoard().lineParents->childCount(), 0);
  EXPECT_EQ(Hub().coinOverEffectParent->childCount(), 0) << "the effects are back in their pools";
}

// Tiles pay fractions of metal, and the counter shows the whole metal held, not the next above it.
TEST_F(MetalCollectTest, TheMetalCounterShowsNoMoreThanIsHeld) {
  OpenWithRed({{0, 0}, {1, 0}}, [](Player& player) { player.junk = 0.5; });
  Data().techBonus.junkBonus = 17;
  Break({{0, 0}, {1, 0}});
  Wait(1.2);
  // Each tile pays 10 metal plus 17 percent, 11.7. With the 0.5 already held that makes 23.9,
  // shown as 23.
  EXPECT_DOUBLE_EQ(Record().junk, 0.5 + 2 * 11.7);
  EXPECT_EQ(TextOf("playerJunk_Collect"), "23");
}

TEST_F(MetalCollectTest, AMagnetCollectsAColourWithItsItemsAndSpendsNoTongs) {
  OpenWithRed({{0, 0}, {5, 5}, {2, 3}, {2, 4}}, [](Player& player) { player.magnet = 2; });
  // Items are set after the board is opened, which resets every tile to normal.
  Tile({5, 5}).itemType = ItemType::dia;
  Tile({2, 3}).itemType = ItemType::tryCount;
  const double gems = Record().gem;

  // Opening and cancelling must cost nothing: two magnets at the start and one real use leave one.
  Tap("magnetOpenBtn");
  TapWhenReady("magnetCancleBtn");
  EXPECT_FALSE(MetalBoard().onMagnet);
  Tap("magnetOpenBtn");
  Tap(TilePoint(0, 0));
  // The magnet is already used up on red, so this tap on a blue tile must not collect a second
  // colour.
  Tap(TilePoint(1, 1));
  Wait(1.2);

  EXPECT_EQ(Record().magnet, 1);
  // Of the four red tiles two are plain and pay metal. The other two pay a gem prize and a pair of
  // tongs instead.
  EXPECT_EQ(Record().junk, 2 * Data().common.SG_metal_get_count);
  EXPECT_EQ(Record().gem, gems + Data().common.SG_dia_get_count);
  // The extra pair is kept even though it exceeds the maximum.
  EXPECT_EQ(Record().tongs, Hub().ReturnMaxTongs() + 1);
  EXPECT_FALSE(IsVisible("magnetModePanel"));
  ExpectEveryTileInItsCell();
}

// A released chain keeps its look until each of its tiles breaks in turn; a tile let go alone loses it.
TEST_F(MetalCollectTest, AReleasedChainStaysLitUntilItsTilesBreak) {
  // A touched tile may be in either animation, depending on how long ago it was touched.
  const auto lit = [](Cell cell) {
    const Animator& look = *Tile(cell).myAnim;
    return look.IsPlaying("Touch") || look.IsPlaying("held");
  };
  OpenWithRed({{0, 0}, {1, 0}, {2, 0}});
  Break({{0, 0}, {1, 0}, {2, 0}});
  // The first tile breaks on release, while the others wait their turn; 0.1 seconds later the
  // third has begun too.
  EXPECT_TRUE(Tile({0, 0}).myAnim->IsPlaying("hide"));
  for (const Cell cell : {Cell{1, 0}, Cell{2, 0}}) EXPECT_TRUE(lit(cell)) << cell.x;
  Wait(0.1);
  EXPECT_TRUE(Tile({2, 0}).myAnim->IsPlaying("hide"));

  Wait(1);
  Draw({{3, 3}});
  EXPECT_TRUE(lit({3, 3}));
  Up(0, TilePoint(3, 3));
  EXPECT_FALSE(lit({3, 3}));
}

TEST_F(MetalCollectTest, LeavingFinishesABreakAndDropsAChainBeingDrawn) {
  OpenWithRed({{0, 0}, {1, 0}});
  const double tongs = Record().tongs;
  Break({{0, 0}, {1, 0}});
  // Leaves while the tiles are still breaking. Their metal must be paid all the same.
  PressKey(Key::Back);
  EXPECT_EQ(BackStackDepth(), 1);
  Wait(1);

  TapWhenReady("metalCollectBtn");
  Wait(0.3);
  Draw({{4, 0}, {5, 0}});
  PressKey(Key::Back);
  // The finger is lifted when the board has already been left, and this must not break the two
  // tiles. The totals below cover the first chain alone.
  Up(0, {});
  Wait(1);
  EXPECT_EQ(Record().junk, 2 * Data().common.SG_metal_get_count);
  EXPECT_EQ(Record().tongs, tongs - 1);
  EXPECT_FALSE(MetalBoard().onEvent);
  ExpectEveryTileInItsCell();
}

TEST_F(MetalCollectTest, WithoutTongsOrMagnetsTheOffersOpen) {
  OpenWithRed({});
  Record().tongs = 0;
  Tap(TilePoint(0, 0));
  EXPECT_TRUE(IsVisible("metalCollectVideoManager.popup"));
  PressKey(Key::Back);
  TapWhenReady("magnetOpenBtn");
  EXPECT_TRUE(IsVisible("metalCollectVideoManager.popup"));
}

TEST_F(MetalCollectTest, TheGuardianTalksUnaskedAndNeverSaysTheSameTwiceRunning) {
  OpenWithRed({});
  Wait(7);
  EXPECT_FALSE(IsVisible("speechBox.myText"));
  std::string last;
  for (int line = 0; line < 8; ++line) {
    WaitUntilVisible("speechBox.myText", 4);
    // exchange stores the new line and returns the one before, so each is compared with its
    // predecessor.
    EXPECT_NE(std::exchange(last, TextOf("speechBox.myText")), TextOf("speechBox.myText"));
    WaitUntilHidden("speechBox.myText", 2.5);
  }
}

TEST_F(MetalCollectTest, DiamondTilesStopAtTheDaysLimit) {
  OpenWithRed({}, [](Player& player) { player.magnet = 1; });
  Commons& common = Data().common;
  common.SG_dia_drop_rate = 10000;
  // Room for three more today. The whole board is blue, so the magnet replaces all 36 tiles, and
  // just three of the new ones may be diamonds.
  Record().otherData.diaDropDailyLimit = common.SG_dia_drop_daily_limit - 3;
  Tap("magnetOpenBtn");
  Tap(TilePoint(0, 0));
  Wait(0.6);

  int diamonds = 0;
  for (int cell = 0; cell < 36; ++cell)
    diamonds += Tile({cell / 6, cell % 6}).itemType == ItemType::dia ? 1 : 0;
  EXPECT_EQ(diamonds, 3);
}

// A maximised window shows the yard once, with its fence going on to either side, not a copy of its crane.
TEST_F(MetalCollectTest, AWideWindowShowsTheYardOnceAlongItsFence) {
  // Set before the game is booted by the next call.
  windowSize = {1920, 1080};
  OpenWithRed({});
  const Rect screen{{}, engine().canvasSize()};
  std::vector<std::string> shown;
  for (const DrawnGraphic& drawn : engine().Frame()) {
    const auto* image = dynamic_cast<const Image*>(drawn.graphic);
    if (image == nullptr || image->picture() == nullptr || !image->picture()->key().starts_with("metal_yard"))
      continue;
    // Pictures drawn wholly outside the canvas are not seen and so do not count.
    if (!drawn.toCanvas.Bounds(image->node().rect()).Intersection(screen).IsEmpty())
      shown.push_back(image->picture()->key());
  }
  EXPECT_EQ(std::ranges::count(shown, "metal_yard"), 1);
  EXPECT_GE(std::ranges::count(shown, "metal_yard_room"), 2);
}

}  // namespace
}  // namespace gorvik
