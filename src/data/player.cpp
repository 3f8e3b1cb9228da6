/*
 * Answers questions about a record by matching its lists against the tables from Data(). Trash and
 * bins are listed by row index, so their ids are translated before the search, while themes are
 * compared by id directly. CheckThemeID is the only method here that changes the record.
 */
#include "data/player.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

int FirstOwned(const std::vector<int>& counts) {
  const auto owned = std::ranges::find_if(counts, [](int count) { return count > 0; });
  return owned == counts.end() ? 0 : static_cast<int>(owned - counts.begin());
}

}  // namespace

bool Player::ReturnUnlockCheck(const std::vector<int>& list, int id) {
  // Rejecting kNone first keeps a failed lookup from matching a -999 in the list.
  return id != kNone && Contains(list, id);
}

bool Player::ReturnHaveTrash(int id) const {
  return ReturnUnlockCheck(unlocked_Trash, Data().trash.ReturnThisIndex(id));
}

bool Player::ReturnHaveBin(int id) const {
  return ReturnUnlockCheck(unlocked_Bin, Data().bin.ReturnIndex(id));
}

bool Player::ReturnHaveTheme(int id) const {
  return ReturnUnlockCheck(unlocked_Theme, id);
}

int Player::ReturnThemeIndex(int id) {
  return Data().theme.ReturnIndex(id);
}

int Player::ReturnVehicle() const {
  return unlocked_Vehicle.empty() ? 0 : unlocked_Vehicle.back();
}

const Guardians::Guardian& Player::ReturnLastGuardian() const {
  return NearestRow(Data().guardian.listguardianRow, FindMaxNumber(unlocked_Guardian));
}

const Foots::Foot& Player::ReturnLastFoot() const {
  return NearestRow(Data().foot.listfootRow, FindMaxNumber(unlocked_Foot));
}

int Player::ReturnHaveGuardian() const {
  return FirstOwned(count_Guardian);
}

int Player::ReturnHaveFoot() const {
  return FirstOwned(count_Foot);
}

int Player::ReturnUpgradeCount(const std::vector<int>& list) {
  // Summing as double keeps large levels from overflowing an int along the way.
  return ToInt(std::accumulate(list.begin(), list.end(), 0.0));
}

int Player::FindMaxNumber(const std::vector<int>& list) {
  // An empty list cannot give 0, because that is a valid row index.
  return list.empty() ? std::numeric_limits<int>::min() : std::ranges::max(list);
}

double Player::ReturnAverageIncome() const {
  // Zeros count as unused slots: 10, 20, 0, 0, 0 average 15, not 6. Without any sale the division
  // is skipped.
  const auto sales = std::ranges::count_if(averageIncome, [](double income) { return income != 0; });
  return sales == 0
             ? 0
             : std::accumulate(averageIncome.begin(), averageIncome.end(), 0.0) / static_cast<double>(sales);
}

double Player::ReturnMaximumSellingWeight() const {
  // sellMaxWeight is a percentage: 1000 with 50 gives 1500, before the talisman's factor.
  return Data().artifact.ReturnTalismanSell() *
         (maxtimumSellingWeight * (Data().techBonus.sellMaxWeight / 100 + 1));
}

void Player::CheckThemeID() {
  RemoveRepeats(unlocked_Theme);
}

}  // namespace gorvik
