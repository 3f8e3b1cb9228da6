/*
 * Rebuilds the player's bonus sums from the research rows and the two kinds of collection set.
 * SetPlayerTechBonus feeds every source through Add, which picks the sum by type, so research and
 * sets of the same type stack.
 */
#include "data/tech_bonus.h"

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

// Whole-number bonuses drop the fraction of each research by itself.
void AddWhole(int& sum, double value) {
  // Values of 1.5 and 1.5 add up to 2, not 3. The addition is done in double, so it cannot
  // overflow an int.
  sum = ToInt(static_cast<double>(sum) + ToInt(value));
}

void Add(TechBonus& bonus, ResearchType type, double value) {
  // A type without a case adds nothing.
  switch (type) {
    case ResearchType::kMaxHeartCount: AddWhole(bonus.maxHeartCount, value); break;
    case ResearchType::kMaxTongCount: AddWhole(bonus.maxTongCount, value); break;
    case ResearchType::kRandomAddCount: AddWhole(bonus.randomAddCount, value); break;
    case ResearchType::kPressPowerUp: AddWhole(bonus.pressPowerUp, value); break;
    case ResearchType::kHeartCharge: bonus.heartCharge += value; break;
    case ResearchType::kJunkBonus: bonus.junkBonus += value; break;
    case ResearchType::kTongCharge: bonus.tongCharge += value; break;
    case ResearchType::kTechUpgradeTimer: bonus.techUpgradeTimer += value; break;
    case ResearchType::kMaxChewCount: bonus.maxChewCount += value; break;
    case ResearchType::kMaxChewPercentage: bonus.maxChewPercentage += value; break;
    case ResearchType::kTrashWeight: bonus.trashWeight += value; break;
    case ResearchType::kTrashTime: bonus.trashTime += value; break;
    case ResearchType::kPressPower: bonus.pressPower += value; break;
    case ResearchType::kDiscountTouch: bonus.discountTouch += value; break;
    case ResearchType::kChallengeModeTime: bonus.challengeModeTime += value; break;
    case ResearchType::kSellMaxWeight: bonus.sellMaxWeight += value; break;
  }
}

// A set's first row says what it improves, and the row of its level by how much.
template <class Row>
void AddSets(TechBonus& bonus, const std::map<int, std::vector<Row>>& sets, const std::vector<int>& levels) {
  for (const auto& [number, rows] : sets) {
    // Needs at least one row in the set.
    const auto type = static_cast<ResearchType>(rows.front().buff_type);
    // Relies on the numeric order of the enum: 301 to 303 pass, and a set with 304 is skipped
    // although Add could handle it.
    if (type < ResearchType::kTrashWeight || type > ResearchType::kPressPower) continue;
    // Sets are numbered from 1 and levels from 0, so set 3 reads entry 2.
    Add(bonus, type, NearestRow(rows, EntryOrZero(levels, number - 1)).buff_value);
  }
}

}  // namespace

void DataManager::SetPlayerTechBonus() {
  // Starting from zeros lets a repeated call replace the sums instead of doubling them.
  techBonus = TechBonus();
  for (const Researchs::Research& row : research.listresearchRow) {
    Add(techBonus, static_cast<ResearchType>(row.research_type), row.ReturnValue(false));
  }
  AddSets(techBonus, collectiontrash.collectionSet, player.upgrade_CollectionTrash);
  AddSets(techBonus, collectionbin.collectionSet, player.upgrade_CollectionBin);
}

}  // namespace gorvik
