// The rows' values that depend on the hub's bonuses, and so exist in the main scene only.

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

double NextOnCurve(const Researchs::Research& row, double initial, double multiplier) {
  const int level = EntryOrZero(Record().upgrade_Techtree, row.ReturnThisIndex());
  return Hub().ReturnUpgradeData(initial, multiplier, level, row.max_level);
}

}  // namespace

float Trashs::Trash::ReturnSpeed() const {
  const int level = EntryOrZero(Record().upgrade_Trash, Data().trash.ReturnThisIndex(id));
  const double seconds = t_initial_value * 0.01;
  return static_cast<float>((seconds + seconds * (t_addend_value * -0.0001) * level) *
                            Hub().ReturnBonusTrashSpawnTimer());
}

int Researchs::Research::Returntimer() const {
  return ToInt(NextOnCurve(*this, initial_time, multiplier_time));
}

double Researchs::Research::ReturnPrice() const {
  return NextOnCurve(*this, initial_price, multiplier_price);
}

}  // namespace gorvik
