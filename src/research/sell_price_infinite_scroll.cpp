/*
 * Supplies the milestone list with sales goals: the best sale price is measured against each row
 * of the table, and claims are kept in the record. RowAt gives the goal and the reward to the
 * methods that need them. Goal texts pass through RoundKoreanGoal before they are shown.
 */
#include "research/sell_price_infinite_scroll.h"

#include <array>

#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/format.h"
#include "engine/ui.h"
#include "ui/menu_support.h"
#include "ui/upgrade_offer.h"

namespace gorvik {
namespace {

const Records::Record& RowAt(int row) {
  return Data().record.listrecordRow.at(row);
}

}  // namespace

std::string RoundKoreanGoal(const std::string& goal) {
  static constexpr std::array kUnits{"자", "양", "구", "간", "정", "재", "극",
                                     "항", "아", "나", "불", "무", "겁", "훈"};
  for (size_t unit = 1; unit < kUnits.size(); ++unit) {
    for (int head : {4, 9, 49, 99}) {
      // The first pair of units takes only the heads 4 and 9, so "49양 9999자" stays as it is.
      if (unit == 1 && head > 9) break;
      // The whole text must match, spacing included. "4구 9999양" matches at unit 2 with head 4 and
      // becomes "5구"; a text that fits no pattern comes back unchanged.
      if (goal == Format("{0}{1} 9999{2}", head, kUnits[unit], kUnits[unit - 1])) {
        return Format("{0}{1}", head + 1, kUnits[unit]);
      }
    }
  }
  return goal;
}

void SellPriceInfiniteScroll::CheckNotice() {
  Menu().SetSellPriceNotice();
  if (CanAffordNextVehicle()) Menu().SetNotice(BottomMenuManager::kVehiclePage);
}

int SellPriceInfiniteScroll::CountRows() const {
  return Count(Data().record.listrecordRow);
}

double SellPriceInfiniteScroll::Progress(int row) const {
  return Record().maximumSellPrice / RowAt(row).goal_price;
}

int& SellPriceInfiniteScroll::Claimed(int row) const {
  // The record needs an entry for each row of the table, or at() throws.
  return Record().otherData.weightClearReward.at(row);
}

void SellPriceInfiniteScroll::Describe(SellPriceItem& box, int row) const {
  box.weight->SetText(RoundKoreanGoal(Currency::ToCurrencyString(RowAt(row).goal_price)));
  ShowDiamonds(box, RowAt(row).reward_dia);
}

void SellPriceInfiniteScroll::Pay(int row, const Node& from) {
  PayDiamonds(RowAt(row).reward_dia, from, "운송기록달성");
}

}  // namespace gorvik
