#include <string>

#include "data/data_manager.h"
#include "dev/gallery/gallery.h"
#include "dev/late_game.h"
#include "engine/format.h"

namespace gorvik {
namespace {

void WithPocketMoney(Player& player) {
  player.money = 4000;
}

// Opens a tab and then taps a control of its page, if one is named.
std::function<void(Driver&)> Tab(int page, const std::string& control = "") {
  return [page, control](Driver& game) {
    game.Tap(Format("bottomMenuButtons[{0}].myBtn", page));
    if (!control.empty()) game.TapWhenReady(control);
  };
}

// With the first world's bins won, the next world can be looked at before it opens.
void AtTheEndOfTheFirstWorld(Player& player) {
  player.unlocked_Bin = {0, 1, 2};
  player.money = 4000;
}

std::function<void(Driver&)> Tapping(const std::string& name) {
  return [name](Driver& game) { game.Tap(name); };
}

// A page closes over a full bin, with a new best sale beside its price.
void CloseOverFullBin(Driver& game) {
  game.Wait(10);
  Tab(1)(game);
  game.Wait(0.5);
  game.Tap("bottomMenuButtons[1].enableSign");
}

const GalleryPages kPages{
    {.name = "menu-closing",
     .prepare = WithPocketMoney,
     .reach = CloseOverFullBin,
     .settle = 0.02,
     .frames = 6,
     .frameEvery = 0.03},
    {.name = "menu-early-trash", .prepare = WithPocketMoney, .reach = Tab(1)},
    {.name = "menu-purchase", .prepare = WithPocketMoney, .reach = Tab(1, "upgradeBtn"), .settle = 0.12},
    {.name = "menu-early-bins", .prepare = WithPocketMoney, .reach = Tab(2)},
    {.name = "menu-next-world-trash",
     .prepare = AtTheEndOfTheFirstWorld,
     .reach = Tab(1, "trashMenuRightBtn")},
    {.name = "menu-early-guardians", .prepare = WithPocketMoney, .reach = Tab(3)},
    {.name = "menu-early-artifacts", .prepare = WithPocketMoney, .reach = Tab(3, "artifactBtn[0]")},
    {.name = "menu-early-vehicles", .prepare = WithPocketMoney, .reach = Tab(4)},
    {.name = "menu-early-skills", .prepare = WithPocketMoney, .reach = Tab(5)},
    {.name = "menu-late-trash", .prepare = LateGame, .reach = Tab(1)},
    {.name = "menu-late-bins", .prepare = LateGame, .reach = Tab(2)},
    {.name = "menu-late-guardians", .prepare = LateGame, .reach = Tab(3)},
    {.name = "menu-late-feet", .prepare = LateGame, .reach = Tab(3, "footBtn[0]")},
    {.name = "menu-late-artifacts", .prepare = LateGame, .reach = Tab(3, "artifactBtn[0]")},
    {.name = "menu-late-quantity", .prepare = LateGame, .reach = Tab(5, "largeMenu.mainButton")},
    {.name = "menu-challenge-locked", .prepare = LateGame, .reach = Tapping("challengeBtn.myBtn")},
    {.name = "menu-tech-hub", .reach = Tapping("techBottomBtn.myBtn")},
    {.name = "menu-side", .reach = Tapping("BurgerMenu.myBtn")},
};

}  // namespace
}  // namespace gorvik
