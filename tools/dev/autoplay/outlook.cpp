/*
 * Predicts by formula, without playing, what some holdings would earn per second and what load
 * they would bring in a challenge. FlowOf averages the items that drop, SquashedSize allows for
 * the press, and the Outlook constructor combines them with the limits of bin and vehicles. Kinds,
 * bin level and vehicles come from the holdings, while bonuses and skills come from the live game,
 * so outlooks are comparable only within the same moment.
 */
#include "dev/autoplay/outlook.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "progression/buff_manager.h"
#include "progression/skill_manager.h"

namespace gorvik::autoplay {
namespace {

// The room that an item takes in a pile, as a share of its width squared.
constexpr double kItemFootprint = 0.66;
constexpr double kSaleSeconds = 1.6;
// A challenge, less the fall of the last items.
constexpr double kFillingSeconds = 28.5;
constexpr double kPressRecoverySeconds = 0.5;

// What lands in the bin each second without a tap, and the average item of it.
struct Flow {
  double items = 0;
  double grams = 0;
  double room = 0;
  double hitPoints = 0;
  double flattenedSize = 0;
};

Flow FlowOf(const Holdings& holdings) {
  const Bins::Bin& bin = BinInUse();
  Flow flow;
  for (int place = 0; place < Count(holdings.kindLevels); ++place) {
    const Trashs::Trash& kind = *Data().trash.ReturnToID(ThemeInUse().using_trash[place]);
    if (Contains(bin.ignore_trash_arr, kind.id)) continue;
    const int level = holdings.kindLevels[place];
    // A start value of 200 is 2 seconds between items. With an addend of 50 at level 20 the wait
    // shrinks by a tenth to 1.8 seconds, or about 0.56 items a second.
    const double items = 1 / (kind.t_initial_value * 0.01 * (1 - kind.t_addend_value * 0.0001 * level));
    flow.items += items;
    flow.grams += items * kind.w_initial_value * (1 + kind.w_addend_value * 0.001 * level);
    // An item a tenth as wide as the bin takes 0.01 * 0.66 = 0.0066 of its room.
    flow.room += items * std::pow(kind.trash_real_width / bin.bin_real_width, 2) * kItemFootprint;
    flow.hitPoints += items * kind.trash_hp;
    flow.flattenedSize += items * kind.compression_limit * 0.0001;
  }
  // Turns the sums into averages per item. This must come before the spawn bonus changes
  // flow.items, or the averages would be off by that bonus.
  for (double* sum : {&flow.grams, &flow.room, &flow.hitPoints, &flow.flattenedSize}) *sum /= flow.items;
  flow.items /= Hub().ReturnBonusTrashSpawnTimer();
  return flow;
}

double TapSpeedUp(double tapsPerSecond) {
  return 1 + tapsPerSecond * (DataManager::clickSpawnDiscount + Data().techBonus.discountTouch * 0.01);
}

// The average size of the items of a pile that grew evenly for so long under the press.
double SquashedSize(const Flow& flow, double seconds) {
  const SkillManager& press = *Hub().skillManager;
  const double secondsPerBlow =
      press.ChargeGauge() * 0.1 / Hub().buffManager->ReturnBuff(slot::kChargeSpeed) + kPressRecoverySeconds;
  // The harm is in lifetimes of an average item: 1 means that the oldest item has just been
  // flattened. A blow counts for one lifetime at most, however strong it is.
  const double harmToOldest = seconds / secondsPerBlow * std::min(1.0, PressDamage() / flow.hitPoints);
  // Harm falls evenly from the oldest item to the newest. At 0.5 the average is 0.25. At 2 the
  // older half is flat and the newer half averages 0.5, which gives 0.75.
  const double squash = harmToOldest < 1 ? harmToOldest / 2 : 1 - 0.5 / harmToOldest;
  return 1 - (1 - flow.flattenedSize) * squash;
}

double FillShare(int binLevel) {
  const double start = Data().common.bin_line_initial_position * 0.0001;
  // Starting at 0.4, with an addend of 100 at level 20, the line stands at 0.4 + 0.6 * 0.2 = 0.52
  // of the bin.
  return start + (1 - start) * BinInUse().u_addend_value * 0.0001 * binLevel;
}

double Capacity(int vehicles) {
  double grams = 0;
  for (int row = 0; row < vehicles; ++row) grams += Data().vehicle.listvehicleRow[row].vehicle_weight;
  // The ratio carries today's weight bonus over to vehicles that aren't owned yet.
  return grams * Record().ReturnMaximumSellingWeight() / Record().maxtimumSellingWeight;
}

double SkillShare(int row) {
  const Skills::Skill& skill = Data().skill.listskillRow.at(row);
  return (skill.initial_value + skill.addend_value * Record().upgrade_Skill.at(row)) / 100000;
}

}  // namespace

const Themes::Theme& ThemeInUse() {
  return *Data().theme.ReturnToID(Data().theme.ReturnIdToBinID(Record().nowUsedBin));
}

const Bins::Bin& BinInUse() {
  return *Data().bin.ReturnToId(Record().nowUsedBin);
}

double PressDamage() {
  const double criticalFactor = (1 + SkillShare(2)) * (1 + SkillShare(3) * SkillShare(4));
  // Weighs a critical blow by its chance: at a chance of 0.2 and a factor of 3, the average is 1.4
  // times the plain power.
  return Hub().ReturnPressPower(Data().foot.ReturnToID()->foot_power) *
         (1 + SkillShare(1) * (criticalFactor - 1));
}

Holdings Holdings::FromRecord() {
  const Player& record = Record();
  Holdings holdings{.binLevel = record.upgrade_Bin[Data().bin.ReturnIndex(record.nowUsedBin)],
                    .vehicles = Count(record.unlocked_Vehicle)};
  for (const int id : ThemeInUse().using_trash) {
    const int index = Data().trash.ReturnThisIndex(id);
    // The record lists unlocked kinds by table index, not by id.
    if (!Contains(record.unlocked_Trash, index)) break;
    holdings.kindLevels.push_back(record.upgrade_Trash[index]);
  }
  return holdings;
}

Outlook::Outlook(const Holdings& holdings, const Habits& habits) {
  const Flow flow = FlowOf(holdings);
  const double itemGrams = Hub().ReturnWeight(flow.grams);
  const double looseItems = FillShare(holdings.binLevel) / flow.room;
  const auto itemsHeldAfter = [&](double seconds) {
    return habits.pressing ? looseItems / SquashedSize(flow, seconds) : looseItems;
  };

  const double itemsPerSecond = flow.items * TapSpeedUp(kTapsPerSecond);
  // Filling time and squashing depend on each other, so the estimate is refined twice. With 80
  // loose items at 4 a second, filling takes 20 seconds. If that squashes items to 0.8, 100 fit,
  // and the second round starts from 25 seconds.
  const double items = itemsHeldAfter(itemsHeldAfter(looseItems / itemsPerSecond) / itemsPerSecond);
  const double load = std::min(items * itemGrams, Capacity(holdings.vehicles));
  const double price = std::pow(load, Data().common.selling_exponent * 0.01) * Hub().ReturnBonusCoin() *
                       Hub().buffManager->ReturnBuff(slot::kCoins);
  // The slower of selling and refilling sets the pace. A load of 1000 grams in items of 20 grams,
  // at 5 a second, takes 10 seconds to refill.
  coinsPerSecond = price / std::max(kSaleSeconds, load / itemGrams / itemsPerSecond);

  const double seconds = kFillingSeconds + Data().techBonus.challengeModeTime * 0.01;
  const double dropped = flow.items * TapSpeedUp(kChallengeTapsPerSecond) * seconds;
  // Limited by what was dropped and by the bin's room, but not by the vehicles.
  challengeLoad = std::min(dropped + Data().techBonus.randomAddCount, itemsHeldAfter(seconds)) * itemGrams;
}

}  // namespace gorvik::autoplay
