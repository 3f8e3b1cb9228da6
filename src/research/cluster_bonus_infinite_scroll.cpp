/*
 * Lists the top-level rewards in the order of the building table and supplies MilestoneList with
 * the progress, claim entry, look and payment of a row. The same row number indexes the table and
 * buildingClearReward, so the two must keep one order.
 */
#include "research/cluster_bonus_infinite_scroll.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/ui.h"
#include "research/building_game_manager.h"

namespace gorvik {
namespace {

constexpr int kPaysDiamonds = 1;
constexpr Color kSilhouette{0, 0, 0};

const Building& RowAt(int row) {
  return Data().building.listbuildingRow.at(row);
}

}  // namespace

void ClusterBonusInfiniteScroll::CheckNotice() {
  bool waiting = false;
  // Buildings are taken in table order, so the first one not owned ends the search.
  for (int row = 0; row < CountRows() && IsOwned(RowAt(row)); ++row) waiting |= CanClaim(row);
  Hub().buildingGameManager->bonusNotice->SetActive(waiting);
}

int ClusterBonusInfiniteScroll::CountRows() const {
  return Data().building.ReturnActivateBuildings();
}

double ClusterBonusInfiniteScroll::Progress(int row) const {
  // The cast keeps the fraction: level 5 of 10 gives 0.5, and the top level gives 1.
  return static_cast<double>(LevelOf(RowAt(row))) / RowAt(row).max_level;
}

int& ClusterBonusInfiniteScroll::Claimed(int row) const {
  return Record().otherData.buildingClearReward.at(row);
}

void ClusterBonusInfiniteScroll::Describe(SellPriceItem& box, int row) const {
  const Building& building = RowAt(row);
  const bool owned = IsOwned(building);
  box.weight->SetText(owned ? Tr(building.building_name) : "?");
  box.goalIcon->SetPicture("Icon_" + building.img_name);
  box.goalIcon->color = owned ? Color{} : kSilhouette;
  // The reward is shown even while the building's name and picture are hidden.
  if (building.max_level_reward == kPaysDiamonds) return ShowDiamonds(box, building.reward_count);
  box.sellPrice->SetText("x2");
  box.icon->SetPicture("icon_research_bone1");
}

void ClusterBonusInfiniteScroll::Pay(int row, const Node& from) {
  const Building& building = RowAt(row);
  if (building.max_level_reward == kPaysDiamonds)
    return PayDiamonds(building.reward_count, from, "건물만렙달성");
  ++Record().chewCargoSizer;
  Hub().SetPlayerGum();
}

}  // namespace gorvik
