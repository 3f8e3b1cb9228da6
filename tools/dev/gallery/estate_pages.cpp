/*
 * Defines the gallery pages of the real estate, the sale records and the artifact guide. Most
 * helpers return functions to be run later: Owning makes a record edit, Tapping makes a walk
 * through named buttons, and Estate and Cluster put the way into the street in front of it. ZoomIn
 * works on the open street with two fingers.
 */
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "dev/gallery/gallery.h"
#include "dev/late_game.h"

namespace gorvik {
namespace {

// With chews for the next building, and some in the store.
RecordEdit Owning(int count) {
  return [count](Player& player) {
    OwnBuildings(player, count);
    // Rows count from 0, so row count is the first building not yet owned. At a price of 1000 the
    // player gets 1200, enough to buy it. The row must exist, so Owning(49) needs at least 50
    // rows.
    player.gum = Data().building.listbuildingRow[count].price * 1.2;
    player.nowBuildingMoney = count * 60;
    // The multiplier puts the timers out of step: the first five stand at 0, 17, 34, 51 and 8.
    for (int index = 0; index < count; ++index) player.otherData.clusterTimer[index] = index * 17 % 60;
  };
}

void WithRecordSale(Player& player) {
  LateGame(player);
  player.maximumSellPrice = 3.2e9;
}

std::function<void(Driver&)> Tapping(std::vector<std::string> names) {
  // The names move into the function, which outlives this call. Each tap waits for its button, so
  // a name may belong to a page that the tap before it opens.
  return [names = std::move(names)](Driver& game) {
    for (const std::string& name : names) game.TapWhenReady(name);
  };
}

std::function<void(Driver&)> Estate(std::vector<std::string> names = {}) {
  // Estate({"firstBtn"}) therefore taps techBottomBtn.myBtn, realEstateBtn and then firstBtn.
  names.insert(names.begin(), {"techBottomBtn.myBtn", "realEstateBtn"});
  return Tapping(names);
}

std::function<void(Driver&)> Cluster(int number) {
  // The first cluster is shown on arrival, so number 2 takes one tap to the right and number 10
  // takes nine. The number must be at least 1, or the count would be negative.
  return Estate(std::vector<std::string>(number - 1, "canMenuRightBtn"));
}

// Spreads two fingers over the street and drags it, as a player looks at a building closely.
void ZoomIn(Driver& game) {
  const Vec2 middle{game.windowSize.x / 2, game.windowSize.y * 0.27f};
  const Vec2 spread{game.windowSize.x * 0.08f, 0};
  game.Down(0, middle - spread);
  game.Down(1, middle + spread);
  for (int step = 1; step <= 10; ++step) {
    // The fingers part from 1 to 3.5 times the spread in ten steps. In a window 1000 pixels wide
    // they go from 160 to 560 pixels apart.
    game.Move(0, middle - spread * (1 + 0.25f * static_cast<float>(step)));
    game.Move(1, middle + spread * (1 + 0.25f * static_cast<float>(step)));
  }
  // One finger lifts where it stopped, and the other drags on from its own last place, so the view
  // does not jump between zooming and dragging.
  game.Up(1, middle + spread * 3.5f);
  const Vec2 drag{game.windowSize.x * 0.25f, game.windowSize.y * 0.05f};
  for (int step = 1; step <= 10; ++step)
    game.Move(0, middle - spread * 3.5f + drag * 0.1f * static_cast<float>(step));
  game.Up(0, middle - spread * 3.5f + drag);
}

constexpr const char* kVehicleTab = "bottomMenuButtons[4].myBtn";

const GalleryPages kPages{
    {.name = "estate-too-early", .reach = Estate()},
    {.name = "estate-first-visit", .prepare = Owning(0), .reach = Estate()},
    {.name = "estate-first-building", .prepare = Owning(0), .reach = Estate({"firstBtn"}), .settle = 2},
    {.name = "estate-rising", .prepare = Owning(2), .reach = Estate({"unlockBtn"}), .settle = 0.5},
    {.name = "estate-early", .prepare = Owning(3), .reach = Estate(), .settle = 1.5},
    {.name = "estate-full-street", .prepare = Owning(5), .reach = Estate(), .settle = 1.5},
    {.name = "estate-slide", .prepare = Owning(5), .reach = Cluster(2), .settle = 1.4},
    {.name = "estate-empty-street", .prepare = Owning(5), .reach = Cluster(2), .settle = 2},
    {.name = "estate-zoomed",
     .prepare = Owning(5),
     .reach =
         [](Driver& game) {
           // The first call builds the walk, and the second runs it.
           Estate()(game);
           game.Wait(1.5);
           ZoomIn(game);
         }},
    {.name = "estate-late", .prepare = Owning(49), .reach = Cluster(10), .settle = 2},
    {.name = "estate-boost", .prepare = Owning(3), .reach = Estate({"feverBuffBtn"})},
    {.name = "estate-boost-running",
     .prepare = Owning(3),
     .reach =
         [](Driver& game) {
           Estate({"feverBuffBtn", "rewardVideoBtn"})(game);
           game.WatchVideo();
         }},
    {.name = "estate-rewards", .prepare = Owning(3), .reach = Estate({"bonusBtn"})},
    {.name = "estate-records-early", .reach = Tapping({kVehicleTab, "sellPriceBtn"})},
    {.name = "estate-records-late",
     .prepare = WithRecordSale,
     .reach = Tapping({kVehicleTab, "sellPriceBtn"})},
    Paying("estate-records-paying", Tapping({kVehicleTab, "sellPriceBtn"}), "getBtn", WithRecordSale),
    {.name = "estate-records-guide", .reach = Tapping({kVehicleTab, "sellPriceBtn", "recordGuideBtn"})},
    {.name = "estate-artifact-guide",
     .reach = Tapping({"bottomMenuButtons[3].myBtn", "artifactBtn[0]", "artifactGuideBtn"})},
};

}  // namespace
}  // namespace gorvik
