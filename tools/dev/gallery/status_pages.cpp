/*
 * Sets up the gallery entries for the status page, the battery saver and the developer panel. The
 * saver pages don't wait for its timer to run down: Doze clears it, and the number of calls
 * decides how far the saver goes.
 */
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "dev/gallery/gallery.h"
#include "dev/late_game.h"
#include "platform/device.h"
#include "ui/battery_save_mode_manager.h"
#include "ui/battery_save_mode_popup.h"

namespace gorvik {
namespace {

void OpenStatus(Driver& game) {
  game.Tap("onInfoBtn");
}

void Unlocked(Player& record) {
  LateGame(record);
  // LateGame sets skill levels but unlocks neither the skills nor real estate, so both are added
  // here.
  record.unlocked_Skill = {4001, 4002, 4003, 4004, 4005};
  record.unlocked_RealEstate = true;
}

// Skips the wait for the saver's next step.
void Doze(Driver& game) {
  Hub().batterySaveModeManager->timer = 0;
  // Gives the manager a moment to act on the cleared timer; one call moves the saver on by one
  // step.
  game.Wait(0.1);
}

const GalleryPages kPages{
    {.name = "status-new-player", .reach = OpenStatus},
    {.name = "status-late-game", .prepare = Unlocked, .reach = OpenStatus},
    {.name = "status-hall-of-fame",
     .prepare = [](Player& record) { record.maximizeWeight = 48250; },
     .reach =
         [](Driver& game) {
           OpenStatus(game);
           game.TapWhenReady("InfoManager.rankingBtn");
         }},
    {.name = "saver-board",
     .reach =
         [](Driver& game) {
           Doze(game);
           // The money comes in after the saver has started, so it counts as earned during it.
           Hub().AddPlayerMoney(128400, false, false);
           game.Wait(7);
           // A fixed reading of 62 percent, not charging, is shown last, just before the short
           // settle.
           Hub().batterySaveModeManager->popup->ShowBattery({.level = 0.62f, .charging = false});
         },
     .settle = 0.1},
    {.name = "saver-board-auto",
     .reach =
         [](Driver& game) {
           // Both modes are switched on before the saver starts.
           Hub().onAutoMode = Hub().onAutoPressMode = true;
           Doze(game);
           game.Wait(1.5);
         },
     .settle = 0.1},
    {.name = "saver-asleep",
     .reach =
         [](Driver& game) {
           Doze(game);
           // The second call takes the step after the board, at which the other saver entries
           // stop.
           Doze(game);
         }},
    {.name = "developer-panel",
     .reach =
         [](Driver& game) {
           game.Tap("DeveloperCheats.openBtn");
           game.TapText("Memory");
         },
     .settings = {{"liveMode", "false"}}},
};

}  // namespace
}  // namespace gorvik
