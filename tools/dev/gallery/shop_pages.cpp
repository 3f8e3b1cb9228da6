/*
 * Sets up the gallery entries for the shop: its tabs, a few offers after a tap, and the cards that
 * open from outside it. Tab builds the usual path, and the Show functions run it and then go
 * further. Some pages are reached by calling the hub directly instead of tapping.
 */
#include <string>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "dev/event_setup.h"
#include "dev/gallery/gallery.h"
#include "dev/late_game.h"
#include "engine/format.h"
#include "services/reward_video_manager.h"

namespace gorvik {
namespace {

void WithDiamonds(Player& player) {
  LateGame(player);
  // This must follow LateGame, which sets the diamonds to 2400.
  player.gem = 9000;
  player.shopChecker[1] = 2;
}

std::function<void(Driver&)> Tab(int tab, const std::string& control = "") {
  // Capturing by value copies the string behind the reference. The default argument is a
  // temporary, gone by the time the function runs.
  return [=](Driver& game) {
    game.Tap("ItemShopManager.openBtn");
    game.TapWhenReady(Format("ItemShopManager.tabBtns[{0}]", tab));
    // An empty control means stopping at the tab: Tab(2) ends after tabBtns[2].
    if (!control.empty()) game.TapWhenReady(control);
  };
}

void ShowLastPacks(Driver& game) {
  Tab(0)(game);
  game.Wait(0.3);
  game.ScrollTo("panels[8].myBtn");
}

void ShowSoldOut(Driver& game) {
  // The list keeps its length and all its marks become true, before the tab is opened.
  Record().otherData.weeklyCheck.assign(Record().otherData.weeklyCheck.size(), true);
  Tab(1)(game);
}

void ShowMiniShop(Driver& game) {
  Hub().metalCollectVideoManager->OpenPage();
  // A round taps the offer and then the button that follows it, until the offer's button is no
  // longer visible. If it is hidden from the start, nothing is tapped.
  while (game.IsVisible("metalCollectPanel.myBtn")) {
    game.TapWhenReady("metalCollectPanel.myBtn");
    game.TapWhenReady("compleateBtn");
  }
}

void ShowGiftTaken(Driver& game) {
  Tab(0, "panels[0].myBtn")(game);
  game.TapWhenReady("compleateBtn");
}

void ShowEventCard(Driver& game) {
  // The entry that uses this also unlocks the events and passes the settings of the event.
  OpenEventPage(game);
  game.TapWhenReady("eventShop.openBtn");
}

const GalleryPages kPages{
    {.name = "shop-packs", .prepare = WithDiamonds, .reach = Tab(0)},
    {.name = "shop-packs-end", .prepare = WithDiamonds, .reach = ShowLastPacks},
    {.name = "shop-weekly", .reach = Tab(1)},
    {.name = "shop-weekly-sold-out", .reach = ShowSoldOut},
    {.name = "shop-diamonds", .reach = Tab(2)},
    {.name = "shop-gift-taken", .reach = ShowGiftTaken},
    {.name = "shop-granted", .prepare = WithDiamonds, .reach = Tab(0, "panels[2].myBtn")},
    {.name = "shop-card-power", .reach = [](Driver& game) { game.Tap("BuffManager.onPageBtn"); }},
    {.name = "shop-card-auto", .reach = [](Driver& game) { game.Tap("autoSellBtn.myBtn"); }},
    {.name = "shop-card-metal", .reach = [](Driver&) { Hub().metalCollectVideoManager->OpenPage(); }},
    {.name = "shop-card-event",
     .prepare = UnlockEvents,
     .reach = ShowEventCard,
     .settings = EventSettings(EventState::EventSnake)},
    {.name = "shop-mini", .prepare = WithDiamonds, .reach = ShowMiniShop},
};

}  // namespace
}  // namespace gorvik
