/*
 * Works out how far the save record has come towards a guide mission and prepares the texts for
 * its description. MeasureMission picks a measure by the mission's type; simple counters go
 * straight to a shared formatter, while trash, bins and vehicles are first looked up in their
 * tables. Nothing here changes the record, so a mission can be measured as often as the panel is
 * redrawn. The order of the arguments matters, since they fill the numbered placeholders of a
 * translated text.
 */
#include "progression/mission_goals.h"

#include <algorithm>

#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

using Mission = Missions::Mission;

// These numbers are compared with mission_type from the mission table, so they must change
// together with it. The types ending in Too are measured exactly like their partners.
enum MissionType {
  kTrashLevel = 11,
  kTrashLevelToo = 12,
  kUnlockTrash = 13,
  kKindsAtLevel = 14,
  kKindsAtLevelToo = 15,
  kKindsUnlocked = 16,
  kTrashUpgrades = 17,
  kUnlockBin = 21,
  kBinLevel = 22,
  kBinsUnlocked = 23,
  kBinUpgrades = 24,
  kUnlockVehicle = 31,
  kFirstSkillLevel = 41,
  kSecondSkillLevel = 42,
  kThirdSkillLevel = 43,
  kFootDraws = 51,
  kGuardianDraws = 52,
  kArtifactDraws = 53,
  kAllDraws = 54,
  kPresses = 61,
  kDamage = 62,
  kCriticalHits = 63,
  kWeightOfOneSale = 71,
  kWeightSold = 72,
  kBuildings = 91,
  kFirstTutorialStep = 901,
  kTutorialBinUpgrade = 903,
  kLastTutorialStep = 913,
};

MissionProgress MissingObject() {
  return {.row = MissionProgress::Row::MissingObject};
}

// Keeps the shown count within the goal: 7 of 5 reads 5, and a negative value reads 0.
std::string Capped(double value, double goal) {
  return ToText(std::max(0.0, std::min(value, goal)));
}

// A goal of zero or less skips the division and shows the upper limit. Otherwise 30 of 120 gives
// 25%.
std::string Percentage(double value, double goal, double most) {
  return ToFixedText(goal > 0 ? std::clamp(value / goal * 100, 0.0, most) : most, 0) + "%";
}

// The record counts levels from 0 and the player from 1.
double ShownLevel(const std::vector<int>& levels, int index) {
  // A stored 4 is shown as 5, which is the scale that mission goals use.
  return EntryOrZero(levels, index) + 1.0;
}

// Both sides are rounded to whole units first, halves going to the even neighbour. A weight of
// 99.5 therefore meets a goal of 100, while 98.5 becomes 98 and does not.
bool WeighsEnough(double weight, double goal) {
  return RoundHalfToEven(weight) >= RoundHalfToEven(goal);
}

// Described as "(3/5)".
MissionProgress Fraction(double value, double goal, MissionHint hint = MissionHint::None) {
  return {.complete = value >= goal, .arguments = {Capped(value, goal), ToText(goal)}, .hint = hint};
}

// Described as "5 of them (3/5)".
MissionProgress GoalAndFraction(double value, double goal) {
  return {value >= goal, {ToText(goal), Capped(value, goal), ToText(goal)}};
}

// The same, but the count may run past the goal.
MissionProgress GoalAndTotal(double value, double goal, MissionHint hint) {
  return {.complete = value >= goal, .arguments = {ToText(goal), ToText(value), ToText(goal)}, .hint = hint};
}

// The mission names a table id, but the record's lists work with row positions, hence the step
// from id to index. An unlock mission needs just the name; a level mission also shows the capped
// level and the goal.
MissionProgress MeasureTrash(const Mission& mission) {
  const Trashs::Trash* trash = Data().trash.ReturnToID(mission.object_id);
  if (!trash) return MissingObject();
  const int index = Data().trash.ReturnThisIndex(trash->id);
  const std::string& name = Tr(trash->trash_name);
  if (mission.mission_type == kUnlockTrash) return {Contains(Record().unlocked_Trash, index), {name}};
  const double level = ShownLevel(Record().upgrade_Trash, index);
  return {level >= mission.goal, {name, Capped(level, mission.goal), ToText(mission.goal)}};
}

// How many of the stored levels are shown as `level` or more.
int ReturnThisListLevelCount(const std::vector<int>& levels, double level) {
  // The goal is on the player's scale and the stored levels start at 0, so a goal of 5 counts
  // entries of 4 and up.
  return static_cast<int>(std::ranges::count_if(levels, [&](int stored) { return stored >= level - 1; }));
}

// The two mission fields swap their usual roles here: goal is the level to reach and object_id is
// how many kinds must reach it. With goal 10 and object_id 3, three entries stored as 9 or more
// complete the mission.
MissionProgress MeasureKindsAtLevel(const Mission& mission) {
  const int kinds = ReturnThisListLevelCount(Record().upgrade_Trash, mission.goal);
  const int wanted = mission.object_id;
  return {kinds >= wanted, {ToText(mission.goal), ToText(wanted), Capped(kinds, wanted), ToText(wanted)}};
}

// Like the trash measure, except that the goal appears twice, before and after the level reached,
// so the argument order differs.
MissionProgress MeasureBin(const Mission& mission) {
  const Bins::Bin* bin = Data().bin.ReturnToId(mission.object_id);
  if (!bin) return MissingObject();
  const int index = Data().bin.ReturnIndex(bin->id);
  const std::string& name = Tr(bin->bin_name);
  if (mission.mission_type == kUnlockBin) return {Contains(Record().unlocked_Bin, index), {name}};
  const double level = ShownLevel(Record().upgrade_Bin, index);
  const std::string goal = ToText(mission.goal);
  return {level >= mission.goal, {name, goal, Capped(level, mission.goal), goal}};
}

MissionProgress MeasureVehicle(const Mission& mission) {
  const Vehicles::Vehicle* vehicle = Data().vehicle.ReturnToID(mission.object_id);
  if (!vehicle) return MissingObject();
  return {Contains(Record().unlocked_Vehicle, Data().vehicle.ReturnIndex(vehicle->id)),
          {Tr(vehicle->vehicle_name)}};
}

// Completion is decided on rounded weights, not on the percentage. The percentage stops at 99
// until then, so 996 of 1000 reads 99% instead of rounding up to 100%. A panel that is already lit
// passes shownComplete and reads 100% even if the weight falls short.
MissionProgress MeasureWeightSold(double goal, bool shownComplete) {
  const double sold = Record().accumulatedWeightCheck;
  const bool complete = WeighsEnough(sold, goal);
  return {.complete = complete,
          .arguments = {Currency::ConvertToWeight(goal),
                        complete || shownComplete ? "100%" : Percentage(sold, goal, 99)},
          .hint = MissionHint::SellButton};
}

// Types outside the tutorial range are reported as unknown, which differs from a known type whose
// table row is absent. Inside the range one counted action completes a step, apart from the bin
// upgrade.
MissionProgress MeasureTutorialStep(int type) {
  if (type < kFirstTutorialStep || type > kLastTutorialStep)
    return {.row = MissionProgress::Row::UnknownType};
  if (type != kTutorialBinUpgrade) return {Record().tutorialCnt > 0};
  // Reads the first bin's stored upgrade and compares it with the limit in the first table row, so
  // the bin table must not be empty.
  return {EntryOrZero(Record().upgrade_Bin, 0) >= Data().bin.listbinRow.front().u_max_level};
}

// The first count is converted before adding, so the sum is made in double and cannot overflow an
// int.
double AllDraws(const Player& record) {
  return static_cast<double>(record.accumulatedGatchaFoot) + record.accumulatedGatchaGuardian +
         record.accumulatedGatchaArtifact;
}

}  // namespace

// The hint matters while a mission is unfinished; measures that give none leave it at None, and a
// tap then points nowhere.
MissionProgress MeasureMission(const Mission& mission, bool shownComplete) {
  using enum MissionHint;
  const Player& record = Record();
  const double goal = mission.goal;
  switch (mission.mission_type) {
    case kTrashLevel:
    case kTrashLevelToo:
    case kUnlockTrash: return MeasureTrash(mission);
    case kKindsAtLevel:
    case kKindsAtLevelToo: return MeasureKindsAtLevel(mission);
    // Missions about how many things are unlocked keep the wanted number in object_id, whereas
    // upgrade missions keep it in goal.
    case kKindsUnlocked: return GoalAndTotal(Data().trash.ReturnUnlockCount(), mission.object_id, TrashTab);
    case kTrashUpgrades:
      return GoalAndTotal(Player::ReturnUpgradeCount(record.upgrade_Trash), goal, TrashTab);
    case kUnlockBin:
    case kBinLevel: return MeasureBin(mission);
    case kBinsUnlocked: return GoalAndTotal(Count(record.unlocked_Bin), mission.object_id, BinTab);
    case kBinUpgrades: return GoalAndTotal(Player::ReturnUpgradeCount(record.upgrade_Bin), goal, BinTab);
    case kUnlockVehicle: return MeasureVehicle(mission);
    case kFirstSkillLevel: return Fraction(ShownLevel(record.upgrade_Skill, 0), goal);
    case kSecondSkillLevel: return Fraction(ShownLevel(record.upgrade_Skill, 1), goal, SkillTab);
    case kThirdSkillLevel: return Fraction(ShownLevel(record.upgrade_Skill, 2), goal, SkillTab);
    case kFootDraws: return Fraction(record.accumulatedGatchaFoot, goal);
    case kGuardianDraws: return Fraction(record.accumulatedGatchaGuardian, goal);
    case kArtifactDraws: return Fraction(record.accumulatedGatchaArtifact, goal);
    case kAllDraws: return GoalAndTotal(AllDraws(record), goal, GachaButton);
    case kPresses: return Fraction(record.checkCount, goal, PressButton);
    case kDamage:
      // The percentage travels as a suffix, added after the translated description instead of
      // filling one of its placeholders.
      return {
          record.damageCheck >= goal, {ToText(goal)}, " (" + Percentage(record.damageCheck, goal, 100) + ")"};
    case kCriticalHits: return GoalAndFraction(record.criticalCount, goal);
    case kWeightOfOneSale: return {WeighsEnough(record.checkWeight, goal), {Currency::ConvertToWeight(goal)}};
    case kWeightSold: return MeasureWeightSold(goal, shownComplete);
    case kBuildings: return GoalAndFraction(Count(record.unlocked_Building), goal);
    default: return MeasureTutorialStep(mission.mission_type);
  }
}

}  // namespace gorvik
