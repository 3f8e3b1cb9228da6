/*
 * Answers questions about one building from the tables and the player's record. Levels and unlocks
 * are read from the record at each call, and ReturnChew picks one of two growth formulas before
 * passing the result through the hub.
 */
#include "research/estate_rules.h"

#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "progression/buff_manager.h"

namespace gorvik {
namespace {

constexpr double kPackGrowthFactor = 1.5;

constexpr int kHeightsPerViewScale = 1000;
constexpr std::array kViewScales{4.0f, 3.2f, 2.3f, 1.9f, 1.65f, 1.3f, 1.2f, 1.1f, 1.05f, 1.0f};

double LinearChew(const Building& building, int level) {
  // The clamp makes the level after the top one pay the same as the top. With 10 at first and 3
  // more a level, level 4 pays 22.
  return building.initial_produce_chew +
         building.intger_add_produce_chew * std::clamp(level, 0, building.max_level);
}

double GrowingChew(const Building& building, int level) {
  double chew = Hub().ReturnUpgradeDataBuilding(building.initial_produce_chew, building.addend_produce_chew,
                                                level, building.max_level);
  if (Record().otherData.playerBuff_ClusterPower > 0) chew *= kPackGrowthFactor;
  return chew * Hub().buffManager->ReturnBuildingBoost();
}

}  // namespace

int& LevelOf(const Building& building) {
  return Record().upgrade_Building.at(Data().building.ReturnIndex(building.id));
}

bool IsAtTopLevel(const Building& building) {
  return LevelOf(building) >= building.max_level;
}

bool IsOwned(const Building& building) {
  return Contains(Record().unlocked_Building, building.id);
}

bool IsPreviousOwned(const Building& building) {
  const int index = Data().building.ReturnIndex(building.id);
  // The first building has none before it, and testing for index 0 first also keeps index - 1 in
  // range.
  return index == 0 || IsOwned(Data().building.listbuildingRow[index - 1]);
}

double ReturnChew(const Building& building, bool next) {
  const int level = std::min(LevelOf(building), building.max_level) + (next ? 1 : 0);
  const bool grows = building.addend_produce_chew > 0;
  return Hub().ReturnProduceChew(grows ? GrowingChew(building, level) : LinearChew(building, level));
}

float ReturnViewScale(int heightRate) {
  // Whole thousands pick the entry: 3500 gives index 3, a scale of 1.9, and 12000 is held to the
  // last, 1.0.
  return kViewScales[std::clamp<int>(heightRate / kHeightsPerViewScale, 0, kViewScales.size() - 1)];
}

}  // namespace gorvik
