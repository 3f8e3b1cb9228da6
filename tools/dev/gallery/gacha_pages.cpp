/*
 * Registers the gallery's pictures of the gacha page. A player edit sets funds and levels before
 * the game starts, then a touch script opens the page and may tap a control on one machine's card.
 * The edits build on each other: the one for maxed talismans starts from WithFunds, which starts
 * from LateGame.
 */
#include <string>

#include "data/data_manager.h"
#include "dev/gallery/gallery.h"
#include "dev/late_game.h"
#include "engine/format.h"

namespace gorvik {
namespace {

void WithSomeFunds(Player& player) {
  player.gem = 150;
  player.ticketGuardian = 12;
  // The two lists agree index by index: entry 1 is the one switched on and the one with a time,
  // 500.
  player.otherData.onTimer = {false, true, false};
  player.otherData.timers = {0, 500, 0};
}

void WithFunds(Player& player) {
  // Runs first, so that the values below stand over whatever it writes to the same fields.
  LateGame(player);
  player.gem = 25000;
  player.gachaLevelGuardian = 14;
  player.gachaLevelFoot = 5;
}

// Their free ten draws still untaken.
void WithEveryTalismanAtItsTop(Player& player) {
  WithFunds(player);
  const auto& artifacts = Data().artifact.listartifactRow;
  // Rows 0 to 6 keep the levels that WithFunds left. The row's position in the table, not an id,
  // is the index into upgrade_Artifact.
  for (std::size_t row = 7; row < artifacts.size(); ++row)
    player.upgrade_Artifact[row] = artifacts[row].max_level;
}

// Opens the page and taps a control of one machine's card.
std::function<void(Driver&)> Machine(int machine, const std::string& control) {
  // Captures by value, as kPages keeps the function after the arguments are gone. Machine(1,
  // "buttons[3].myBtn") taps "contentsBoxs[1].buttons[3].myBtn".
  return [=](Driver& game) {
    game.Tap("gachaBtn");
    game.TapWhenReady(Format("contentsBoxs[{0}].{1}", machine, control));
  };
}

void OpenPage(Driver& game) {
  game.Tap("gachaBtn");
}

void DrawGrandPrize(Driver& game) {
  // Set before the tap, so that the draw it starts already meets the new rate.
  Data().gacharate.listgacharateRow.front().rate = 10000;
  Machine(0, "buttons[2].myBtn")(game);
}

const GalleryPages kPages{
    {.name = "gacha-early", .prepare = WithSomeFunds, .reach = OpenPage},
    {.name = "gacha-event",
     .prepare = WithFunds,
     .reach = OpenPage,
     .settings = {{"remoteConfig.is_adgacha_event", "03/07/2025 00:00:00"}}},
    {.name = "gacha-odds-guardians", .prepare = WithFunds, .reach = Machine(0, "questionBtn")},
    {.name = "gacha-odds-artifacts", .reach = Machine(2, "questionBtn")},
    {.name = "gacha-single", .prepare = WithFunds, .reach = Machine(1, "buttons[1].myBtn")},
    {.name = "gacha-single-ticket", .prepare = WithSomeFunds, .reach = Machine(0, "buttons[1].myBtn")},
    {.name = "gacha-ten", .prepare = WithSomeFunds, .reach = Machine(0, "buttons[2].myBtn")},
    {.name = "gacha-fifty", .prepare = WithFunds, .reach = Machine(1, "buttons[3].myBtn"), .settle = 1.8},
    {.name = "gacha-talismans", .prepare = WithFunds, .reach = Machine(3, "buttons[2].myBtn")},
    {.name = "gacha-talismans-maxed", .prepare = WithEveryTalismanAtItsTop, .reach = OpenPage},
    {.name = "gacha-talismans-maxed-tap",
     .prepare = WithEveryTalismanAtItsTop,
     .reach = Machine(3, "buttons[2].myBtn")},
    {.name = "gacha-grand-prize", .prepare = WithFunds, .reach = DrawGrandPrize, .settle = 0.95},
};

}  // namespace
}  // namespace gorvik
