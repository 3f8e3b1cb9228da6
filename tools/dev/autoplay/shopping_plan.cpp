/*
 * Plans what to buy with the coins at hand, without tapping anything. PlanShopping works on a copy
 * of the holdings: PurchasesFrom lists every next step, GainPerCoin rates each by the outlook it
 * leads to, and the best is taken until it can't be paid for. The result is the holdings to aim
 * for, not a list of purchases.
 */
#include "dev/autoplay/shopping_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"

namespace gorvik::autoplay {
namespace {

// In seconds of income.
constexpr double kTrifle = 2;
// A new kind is judged with its first levels, which are cheap.
constexpr int kLevelsOfNewKind = 12;

const Trashs::Trash& KindAt(int place) {
  return *Data().trash.ReturnToID(ThemeInUse().using_trash[place]);
}

double LevelPrice(const Trashs::Trash& kind, int level) {
  return Hub().ReturnUpgradeData(kind.w_initial_price, kind.w_multiplier_price, level, kind.w_max_level);
}

double Merit(const Outlook& outlook) {
  // Adding logarithms makes relative gains count: ten percent more income is worth as much as ten
  // percent more challenge load.
  return std::log(outlook.coinsPerSecond) + std::log(outlook.challengeLoad);
}

double GainPerCoin(Purchase purchase, const Holdings& holdings, const Outlook& now, const Habits& habits) {
  // At 50 coins a second, anything up to 100 coins is a trifle. Its huge score beats every real
  // gain, and the cheaper of two trifles goes first.
  if (purchase.price <= now.coinsPerSecond * kTrifle)
    return std::numeric_limits<double>::max() / (1 + purchase.price);
  if (std::vector<int>& levels = purchase.outcome.kindLevels; levels.size() > holdings.kindLevels.size()) {
    // Adds levels 0 to 11 to both price and outcome. The purchase is a copy, so the plan still
    // pays just the opening price and gets the kind at level 0.
    while (levels.back() < kLevelsOfNewKind)
      purchase.price += LevelPrice(KindAt(Count(levels) - 1), levels.back()++);
  }
  return (Merit(Outlook(purchase.outcome, habits)) - Merit(now)) / purchase.price;
}

}  // namespace

std::vector<Purchase> PurchasesFrom(const Holdings& holdings, const Habits& habits) {
  std::vector<Purchase> purchases;
  // The reference must be used at once, as the next offer may move the elements of the vector.
  const auto offer = [&](double price) -> Holdings& {
    return purchases.emplace_back(Purchase{price, holdings}).outcome;
  };

  const int openKinds = Count(holdings.kindLevels);
  for (int place = 0; place < openKinds; ++place) {
    const int level = holdings.kindLevels[place];
    if (level < KindAt(place).w_max_level) ++offer(LevelPrice(KindAt(place), level)).kindLevels[place];
  }
  if (openKinds < Count(ThemeInUse().using_trash))
    offer(KindAt(openKinds).trash_open_price).kindLevels.push_back(0);

  if (const Bins::Bin& bin = BinInUse(); habits.binUpgrades && holdings.binLevel < bin.u_max_level) {
    ++offer(Hub().ReturnUpgradeData(bin.u_initial_price, bin.u_multiplier_price, holdings.binLevel,
                                    bin.u_max_level))
          .binLevel;
  }
  if (const auto& vehicles = Data().vehicle.listvehicleRow;
      habits.vehicles && holdings.vehicles < Count(vehicles)) {
    // The number owned is also the row of the next vehicle: with two owned, row 2 is the third.
    ++offer(vehicles[holdings.vehicles].vehicle_open_price).vehicles;
  }
  return purchases;
}

Holdings PlanShopping(const Habits& habits) {
  Holdings holdings = Holdings::FromRecord();
  for (double coins = Record().money;;) {
    const Outlook now(holdings, habits);
    const std::vector<Purchase> purchases = PurchasesFrom(holdings, habits);
    const Purchase* best = nullptr;
    // Starting from zero leaves out purchases that gain nothing.
    double bestGain = 0;
    for (const Purchase& purchase : purchases) {
      const double gain = GainPerCoin(purchase, holdings, now, habits);
      if (gain <= bestGain) continue;
      best = &purchase;
      bestGain = gain;
    }
    // If the best purchase is too dear, the plan stops and saves for it instead of settling for a
    // lesser one.
    if (!best || best->price > coins) return holdings;
    coins -= best->price;
    holdings = best->outcome;
  }
}

}  // namespace gorvik::autoplay
