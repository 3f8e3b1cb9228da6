/*
 * Runs the real estate page: collects the money made, starts the boost by video, buys building
 * steps and claims rewards for finished buildings. Purchases go to the cheapest step first and
 * leave alone the chew that the lab is saving for. TendEstate opens the page before the helpers
 * run, since they tap buttons on it.
 */
#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/bot.h"
#include "dev/autoplay/chores.h"
#include "engine/ui.h"
#include "progression/buff_manager.h"
#include "research/building_game_manager.h"
#include "research/cluster_bonus_infinite_scroll.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {
namespace {

constexpr int kThemesForRealEstate = 3;
constexpr double kChewFlightSeconds = 2;
constexpr double kSlideSeconds = 1;

BuildingGameManager& Estate() {
  return *Hub().buildingGameManager;
}

// Each theme opens one, but the last is never opened.
int OpenStreets() {
  // With three themes unlocked this is 3 - 3 + 1 = 1 street. With two it is 0, which makes
  // TendEstate return at once.
  return std::min(Count(Record().unlocked_Theme) - kThemesForRealEstate + 1,
                  Count(Data().cluster.listclusterRow) - 1);
}

double PriceOfNextStep(const Building& building) {
  if (!IsOwned(building)) return building.price;
  return Hub().ReturnUpgradeData(building.initial_upgrade_chew, building.multiplier_upgrade_chew,
                                 LevelOf(building), building.max_level);
}

// The building whose next level, or whose purchase, costs least. Null when all are finished.
const Building* CheapestBuilding() {
  const Building* cheapest = nullptr;
  for (int row = 0; row < Data().building.ReturnActivateBuildings(); ++row) {
    const Building& building = Data().building.listbuildingRow[row];
    // Ending the search here relies on the table being sorted by cluster.
    if (building.cluster_id > OpenStreets()) break;
    if (IsAtTopLevel(building)) continue;
    if (!cheapest || PriceOfNextStep(building) < PriceOfNextStep(*cheapest)) cheapest = &building;
    // Buildings are bought in table order, so the first one not owned is the last candidate. It
    // has already been compared above.
    if (!IsOwned(building)) break;
  }
  return cheapest;
}

void Build(Bot& bot, const Building& building) {
  // From page 4 to cluster 2 takes two taps to the left. Each slide is waited out before the next
  // tap.
  for (int turns = std::abs(building.cluster_id - Estate().nowPage); turns > 0; --turns) {
    bot.Tap(building.cluster_id < Estate().nowPage ? *Estate().canMenuLeftBtn : *Estate().canMenuRightBtn);
    bot.game.Wait(kSlideSeconds);
  }
  // Places in a cluster count from 1, the contents from 0.
  const ContentsBar& bar = *Estate().contents.at(building.order_in_cluster - 1);
  bot.Tap(IsOwned(building) ? *bar.upgradeBtn : *bar.unlockBtn);
  bot.game.WaitUntil([] { return !Estate().buildingCheck; });
}

void ClaimBuildingRewards(Bot& bot) {
  const auto& buildings = Data().building.listbuildingRow;
  for (int row = 0; row < Count(buildings); ++row) {
    if (!IsAtTopLevel(buildings[row]) || Record().otherData.buildingClearReward.at(row) > 0) continue;
    // Opened at the first reward due, so a visit without rewards never leaves the main page.
    if (!Estate().bonusPage->activeSelf()) bot.Tap(*Estate().bonusBtn);
    bot.ScrollToRow(*Hub().clusterBonusInfiniteScroll, row);
    bot.Tap(*Hub().clusterBonusInfiniteScroll->ReturnBox(row)->getBtn);
  }
}

}  // namespace

void TendEstate(Bot& bot) {
  if (!bot.habits.realEstate || OpenStreets() < 1) return;
  bot.OpenFromTechHub(*Menu().realEstateBtn);
  if (Estate().firstPopup->activeSelf()) bot.Tap(*Estate().firstBtn);
  if (Record().nowBuildingMoney > 0) {
    bot.Tap(*Estate().getButton);
    // Gives the chew time to arrive before the purchases below read how much there is.
    bot.game.Wait(kChewFlightSeconds);
  }
  if (bot.habits.videos && !Hub().buffManager->onBuildingBoost) {
    bot.Tap(*Estate().feverBuffBtn);
    bot.TapAndWatchVideo(*Estate().rewardVideoBtn);
    bot.Tap(*Estate().feverBuffPopupCloseBtn);
  }
  for (const Building* next = CheapestBuilding(); next; next = CheapestBuilding()) {
    const double chew = Record().gum;
    // With 500 chew and 300 wanted by the lab, a step may cost up to 200.
    if (PriceOfNextStep(*next) > chew - ChewWantedByLab(bot)) break;
    Build(bot, *next);
    // An unchanged amount means the tap bought nothing. The same building would be chosen again,
    // and the loop would never end.
    if (Record().gum == chew) break;
  }
  ClaimBuildingRewards(bot);
}

}  // namespace gorvik::autoplay
