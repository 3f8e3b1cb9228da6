#include <algorithm>

#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/bot.h"
#include "dev/autoplay/chores.h"
#include "engine/ui.h"
#include "research/building_game_manager.h"
#include "research/labo_icon.h"
#include "research/tech_tree_manager.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {
namespace {

using research::Research;

constexpr double kWaitWorthAVideo = 600;
// The most chew that is kept from the estate for the lab, in minutes of production.
constexpr double kMinutesOfSaving = 15;

bool IsWaiting(const Research& row) {
  return research::ReturnUnlockedIcon(row) && !research::IsMaximum(row);
}

}  // namespace

double ChewWantedByLab(const Bot& bot) {
  const auto& rows = Data().research.listresearchRow;
  const auto next = std::ranges::find_if(
      rows, [](const Research& row) { return row.price_type == goods::kGum && IsWaiting(row); });
  if (!bot.habits.research || next == rows.end()) return 0;
  return next->ReturnPrice() <= Hub().buildingGameManager->ReturnOneCyclePay() * kMinutesOfSaving
             ? next->ReturnPrice()
             : 0;
}

// The tree is worked through in reading order, since each line waits for the one above.
void StartResearch(Bot& bot) {
  if (!bot.habits.research) return;
  const TechTreeManager& lab = *Hub().techTreeManager;
  // A research saved as running counts down only once the lab has been opened since the start.
  if (Record().otherData.NowUsedUpgradeCheck == 1 && !lab.nowUpgradeCheck) {
    bot.OpenFromTechHub(*Menu().researchBtn);
    return;
  }
  const auto& rows = Data().research.listresearchRow;
  const auto next = std::ranges::find_if(rows, research::CanStart);
  if (next == rows.end()) return;
  bot.OpenFromTechHub(*Menu().researchBtn);
  if (lab.nowSelectedID != next->id) bot.Tap(*lab.IconOf(next->id)->myBtn);
  bot.Tap(*lab.upgradeBtn);
  if (bot.habits.videos && lab.timer >= kWaitWorthAVideo && Record().otherData.dailyMinuteJump > 0) {
    bot.TapAndWatchVideo(*lab.minuteJumpBtn);
  }
}

}  // namespace gorvik::autoplay
