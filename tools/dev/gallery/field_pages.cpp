/*
 * Defines the gallery pages of the playing field: each world while its bin fills, each room in a
 * wide and a tall window, a few more odd windows, and moments such as presses, sales and fever.
 * Short steps are chained into longer ones, as SellTooMuch starts with Sell and Sell with Fill.
 * World and RoomIn make whole entries from a theme's index, counted from 0.
 */
#include "core/game_manager.h"
#include "core/trash_can_changer.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/gallery/gallery.h"
#include "dev/late_game.h"
#include "progression/fever_manager.h"

namespace gorvik {
namespace {

// Three kinds of trash and two vehicles give a livelier field than a new record would.
void ThreeKinds(Player& record) {
  record.unlocked_Trash = {0, 1, 2};
  record.unlocked_Vehicle = {0, 1};
}

void Fill(Driver& game) {
  // Ten seconds let trash gather, so that the presses and sales that follow have something to work
  // on.
  game.Wait(10);
}

void Press(Driver& game) {
  Fill(game);
  game.Tap("skillBtn");
}

void Sell(Driver& game) {
  Fill(game);
  game.Tap("sellingBtn");
}

// Goes with Sell and SellTooMuch: the raised upgrade and the added kind make the load too heavy
// for an ordinary sale.
void HeavyLoad(Player& record) {
  record.upgrade_Trash[0] = 150;
  record.unlocked_Trash = {0, 4};
}

void StartFever(Driver& game) {
  // The charge is filled by hand, so the button can start the fever without any play before it.
  Hub().feverManager->feverCharge = FeverManager::kFull;
  game.Tap("FeverManager.animBtn");
}

void SellTooMuch(Driver& game) {
  Sell(game);
  // This button belongs to the popup about a load that is too heavy, so the step needs a record
  // like HeavyLoad's.
  game.TapWhenReady("popupSellingButton");
}

// Each world with its bin filling, to compare the backgrounds, bins and trash side by side.
GalleryPage World(int themeIndex) {
  // Index 0 is named 3001 and index 11 is named 3012. The edit captures the index by value, since
  // it runs after World has returned.
  return {.name = "field-world-" + std::to_string(3001 + themeIndex),
          .prepare = [themeIndex](Player& record) { LateGameIn(record, themeIndex); },
          .reach = Fill};
}

const GalleryPages kWorlds{World(0), World(1), World(2), World(3), World(4),  World(5),
                           World(6), World(7), World(8), World(9), World(10), World(11)};

// The shapes are far apart on purpose: 16 to 9 lying down, and 1 to 3 standing up.
constexpr Vec2 kWideWindow{1920, 1080};
constexpr Vec2 kTallWindow{600, 1800};

// At a world's last bin the view takes in the most of its room, the more so beside an open page.
void AtTheLastBin(Player& record, int themeIndex) {
  LateGameIn(record, themeIndex);
  const Themes::Theme& theme = Data().theme.listthemeRow[themeIndex];
  // The theme lists its bins by number while unlocked_Bin holds indices, hence the conversion. If
  // the last bin has index 4, bins 0 to 4 are unlocked, and AddOnce keeps those already there from
  // appearing twice.
  const int last = Data().bin.ReturnIndex(theme.using_bin.back());
  for (int index = 0; index <= last; ++index) AddOnce(record.unlocked_Bin, index);
  // Unlike the list above, this field takes the bin's number and not its index.
  record.nowUsedBin = theme.using_bin.back();
}

void OpenTheTrashPage(Driver& game) {
  game.Tap("bottomMenuButtons[1].myBtn");
}

// Each world's room in a maximised window, which it must widen without repeating what stands in it, and in
// a window stood on end, whose floor goes on below the picture.
GalleryPage RoomIn(const std::string& shape, Vec2 window, int themeIndex) {
  // The entry has no reach, because the room is on view from the main screen. A wide window and
  // index 0 give field-wide-room-3001.
  return {.name = "field-" + shape + "-room-" + std::to_string(3001 + themeIndex),
          .prepare = [themeIndex](Player& record) { AtTheLastBin(record, themeIndex); },
          .windowSize = window};
}

GalleryPage WideRoom(int themeIndex) {
  return RoomIn("wide", kWideWindow, themeIndex);
}

GalleryPage TallRoom(int themeIndex) {
  return RoomIn("tall", kTallWindow, themeIndex);
}

const GalleryPages kWideRooms{WideRoom(0), WideRoom(1), WideRoom(2), WideRoom(3), WideRoom(4),  WideRoom(5),
                              WideRoom(6), WideRoom(7), WideRoom(8), WideRoom(9), WideRoom(10), WideRoom(11)};
const GalleryPages kTallRooms{TallRoom(0), TallRoom(1), TallRoom(2), TallRoom(3), TallRoom(4),  TallRoom(5),
                              TallRoom(6), TallRoom(7), TallRoom(8), TallRoom(9), TallRoom(10), TallRoom(11)};

// These entries repeat the filling and the open page in both shapes, where the layout is under the
// most strain.
const GalleryPages kOddWindows{
    {.name = "field-wide-filling", .prepare = ThreeKinds, .reach = Fill, .windowSize = kWideWindow},
    {.name = "field-tall-filling", .prepare = ThreeKinds, .reach = Fill, .windowSize = kTallWindow},
    {.name = "field-wide-page",
     .prepare = [](Player& record) { AtTheLastBin(record, 0); },
     .reach = OpenTheTrashPage,
     .windowSize = kWideWindow},
    {.name = "field-tall-page", .prepare = ThreeKinds, .reach = OpenTheTrashPage, .windowSize = kTallWindow},
};

// Where frames are given, the entry is a series that starts after settle: the coins are taken from
// 0.5 to 1.0 seconds in six pictures, the fever sale from 0.45 to 0.8 in eight.
const GalleryPages kPages{
    {.name = "field-filling", .prepare = ThreeKinds, .reach = Fill},
    {.name = "field-press", .prepare = ThreeKinds, .reach = Press, .settle = 0.3},
    {.name = "field-super-critical",
     .prepare = ThreeKinds,
     .reach =
         [](Driver& game) {
           // Every skill is raised here, while the entry after this one raises only row 0. It must
           // happen before the press that uses the values.
           for (Skills::Skill& skill : Data().skill.listskillRow) skill.initial_value = 100000;
           Press(game);
         },
     .settle = 0.45},
    {.name = "field-critical-over-page",
     .prepare = ThreeKinds,
     .reach =
         [](Driver& game) {
           Data().skill.listskillRow[0].initial_value = 100000;
           Fill(game);
           game.Tap("bottomMenuButtons[1].myBtn");
           // Half a second lets the page open, so that the press lands with the page already over
           // the field.
           game.Wait(0.5);
           game.Tap("skillBtn");
         },
     .settle = 0.45},
    {.name = "field-sale", .prepare = ThreeKinds, .reach = Sell, .settle = 0.75},
    {.name = "field-too-heavy", .prepare = HeavyLoad, .reach = Sell},
    {.name = "field-left-behind", .prepare = HeavyLoad, .reach = SellTooMuch, .settle = 1.1},
    {.name = "field-left-behind-over-page",
     .prepare = HeavyLoad,
     .reach =
         [](Driver& game) {
           // The bin fills before the page opens, and the sale is then made with the page open.
           Fill(game);
           game.Tap("bottomMenuButtons[1].myBtn");
           game.Wait(0.5);
           game.Tap("sellingBtn");
           game.TapWhenReady("popupSellingButton");
         },
     .settle = 1.1},
    {.name = "fly-coins",
     .prepare = HeavyLoad,
     .reach = SellTooMuch,
     .settle = 0.5,
     .frames = 6,
     .frameEvery = 0.1},
    {.name = "field-fever", .prepare = ThreeKinds, .reach = StartFever, .settle = 6},
    {.name = "field-fever-amounts",
     .prepare = ThreeKinds,
     .reach = StartFever,
     .settle = 3,
     .frames = 6,
     .frameEvery = 0.1},
    {.name = "field-fever-sale",
     .prepare = ThreeKinds,
     .reach =
         [](Driver& game) {
           // Sell fills the bin for ten seconds first, so the sale comes about that long after the
           // fever began.
           StartFever(game);
           Sell(game);
         },
     .settle = 0.45,
     .frames = 8,
     .frameEvery = 0.05},
    {.name = "field-theme-cover",
     .reach =
         [](Driver& game) {
           Hub().trashCanChanger->OnStartChangeSquence(2004);
           // Settling counts from the moment the cover is visible, however long the change takes
           // to bring it up.
           game.WaitUntilVisible("themeLoading");
         },
     .settle = 1},
};

}  // namespace
}  // namespace gorvik
