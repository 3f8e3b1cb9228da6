/*
 * Sets up the gallery entries for the research and collection screens. An entry may pair a
 * function that edits the player record with one that drives the game to the page by tapping. The
 * taps come from Tapping, which turns a list of control names into such a driver function.
 */
#include "data/data_manager.h"
#include "dev/gallery/gallery.h"
#include "dev/late_game.h"

namespace gorvik {
namespace {

void WithMetal(Player& player) {
  player.junk = 240;
}

// Three tiers and a half are done, and the book has sets at every stage.
void Scholar(Player& player) {
  // LateGame has to run first: it fills the unlocked lists that the loops below walk, and its own
  // trash and bin levels would otherwise overwrite the ones set here.
  LateGame(player);
  player.junk = 52000;
  player.gum = 3.4e9;
  constexpr int kDone = 19;
  // Rows 0 to 18 get their top level. Row 19 then stands at level 1 and is the last one selected.
  for (int row = 0; row < kDone; ++row)
    player.upgrade_Techtree[row] = Data().research.listresearchRow[row].max_level;
  player.upgrade_Techtree[kDone] = 1;
  player.otherData.lastSelectItemId = Data().research.listresearchRow[kDone].id;
  // Unlocked trash is kept as row indexes, not ids, so a value can subscript both the levels and
  // the table.
  for (const int trash : player.unlocked_Trash)
    player.upgrade_Trash[trash] = Data().trash.listtrashRow[trash].w_max_level;
  for (const int bin : player.unlocked_Bin) player.upgrade_Bin[bin] = 12;
  player.upgrade_CollectionTrash = {5, 5, 5, 5, 5, 5, 5, 4, 5, 0, 0, 0};
}

void SecondTheme(Player& player) {
  // push_back does not look for duplicates, so the record must not own this theme yet.
  player.unlocked_Theme.push_back(Data().theme.listthemeRow[1].theme_id);
  player.upgrade_Trash[0] = 14;
}

// Opens an entry of the tech hub and taps on from there.
std::function<void(Driver&)> Tapping(const std::vector<std::string>& controls) {
  // The list is captured by value, because the returned function outlives the temporary list that
  // the table passes in.
  return [controls](Driver& game) {
    game.Tap("techBottomBtn.myBtn");
    for (const std::string& control : controls) game.TapWhenReady(control);
  };
}

void ScrollToLateResearch(Driver& game) {
  // Tapping only builds the function; the second pair of parentheses runs it, so the page is open
  // before the scroll.
  Tapping({"researchBtn"})(game);
  game.Wait(0.3);
  game.ScrollTo("lines[11].mySlots[0].myIcon.myBtn");
}

// Designated initializers must follow the order in which the struct declares its fields, so
// prepare comes before reach and reach before settle.
const GalleryPages kPages{
    {.name = "research-early", .prepare = WithMetal, .reach = Tapping({"researchBtn"})},
    {.name = "research-locked",
     .reach = Tapping({"researchBtn", "lines[1].mySlots[1].myIcon.myBtn", "TechTreeManager.unableBtn"})},
    {.name = "research-running",
     .prepare = WithMetal,
     .reach = Tapping({"researchBtn", "TechTreeManager.upgradeBtn"}),
     .settle = 6},
    {.name = "research-late", .prepare = Scholar, .reach = ScrollToLateResearch},
    {.name = "research-maximum",
     .prepare = Scholar,
     .reach = Tapping({"researchBtn", "lines[1].mySlots[3].myIcon.myBtn"})},
    {.name = "research-complete",
     .prepare = Scholar,
     .reach = Tapping({"researchBtn", "TechTreeManager.upgradeBtn", "nowEndedBtn"})},
    {.name = "collection-closed", .reach = Tapping({"collectionBtn"})},
    {.name = "collection-early", .prepare = SecondTheme, .reach = Tapping({"collectionBtn"})},
    {.name = "collection-late-trash", .prepare = Scholar, .reach = Tapping({"collectionBtn"})},
    {.name = "collection-late-bins",
     .prepare = Scholar,
     .reach = Tapping({"collectionBtn", "EncyclopediaManager.binBtn"})},
};

}  // namespace
}  // namespace gorvik
