/*
 * Checks the common constants and the tables for missions, daily quests, levels, milestones,
 * videos and the tutorial. Ids in them are followed into the text, trash, bin and vehicle tables.
 * Some rules can only be judged after the loop over the rows, such as whether a mission asks for
 * the last bin or whether both kinds of quest occur.
 */
#include <algorithm>

#include "dev/check_assets/asset_check.h"
#include "engine/numbers.h"
#include "progression/daily_quest_manager.h"

namespace gorvik {
namespace {

using Mission = Missions::Mission;

constexpr int kTutorialMissions = 13;
constexpr int kUnlockBinMission = 21;

void CheckCommon(AssetCheck& check) {
  const Commons& common = check.tables.common;
  check.RowCount(common.listcommonRow, Commons::kRowCount);
  // Offline income assumes this exponent.
  check.OneOf(common.selling_exponent, {120});
  check.Positive(common.fever_acceleration);
  check.Positive(common.fever_duration);
  check.Within(common.bin_line_initial_position, 1, 10000);
  check.Positive(common.EVENT4_game_speed);
  check.Positive(common.SG_initial_try_charge_time);
  for (const auto* talk : {&common.SG_idle_talk, &common.SG_get_talk}) {
    check.Require(*talk, talk->size() >= 2, "must have two lines to alternate");
    // Points at the whole list and puts the missing id into the message, because single entries
    // have no place of their own.
    for (TextId id : *talk) check.Require(*talk, check.HasText(id), "there is no text " + ToText(id));
  }
  check.AtLeastRows(check.tables.cheat.listcheatRow, 4);
  check.AtLeastRows(check.tables.share.listshareRow, 1);
}

void CheckMissionObject(AssetCheck& check, const Mission& row) {
  const Tables& tables = check.tables;
  // A reference keeps the address of the column. A copied int would lose its place in the report.
  const int& id = row.object_id;
  switch (row.mission_type) {
    case 11:
    case 12:
    case 13: check.Require(id, tables.trash.ReturnToID(id) != nullptr, "there is no such trash"); break;
    case 21:
    case 22: check.Require(id, tables.bin.ReturnToId(id) != nullptr, "there is no such bin"); break;
    case 31: check.Require(id, tables.vehicle.ReturnToID(id) != nullptr, "there is no such vehicle"); break;
    // For the remaining types object_id is left unchecked.
    default: break;
  }
}

void CheckMissions(AssetCheck& check) {
  const auto& rows = check.tables.mission.listmissionRow;
  const std::set<int> types = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 31, 41,
                               42, 43, 51, 52, 53, 54, 61, 62, 63, 71, 72, 91};
  const std::set<int> typesWithRealGoals = {71, 72, 91};
  check.IdsCountFrom(rows, 1);
  for (const Mission& row : rows) {
    check.Text(row.mission_description);
    // Mission 5 must have type 905 and mission 13 type 913. From mission 14 on, the type must come
    // from the list above.
    check.OneOf(row.mission_type, row.id <= kTutorialMissions ? std::set{900 + row.id} : types);
    // The goal must come through the conversion to int unchanged, so 2.5 fails. Types 71, 72 and
    // 91 are excused.
    check.Require(row.goal, typesWithRealGoals.contains(row.mission_type) || ToInt(row.goal) == row.goal,
                  "must be a 32-bit whole number");
    CheckMissionObject(check, row);
  }
  const auto& bins = check.tables.bin.listbinRow;
  const auto asksForLastBin = [&](const Mission& row) {
    return row.mission_type == kUnlockBinMission && row.object_id == bins.back().id;
  };
  // The test for an empty list comes first because the lambda calls bins.back(), which needs at
  // least one bin.
  check.Require(rows, !bins.empty() && std::ranges::any_of(rows, asksForLastBin),
                "must lead to the last bin");
}

void CheckDailyQuests(AssetCheck& check) {
  const auto& rows = check.tables.dailyMission.listdaliymissionRow;
  std::set<int> groups;
  check.IdsCountFrom(rows, 1);
  for (const auto& row : rows) {
    const int activity = quest::ActivityOf(row);
    // The hundreds of the type must repeat ad_mission: a type in the 200s belongs to ad_mission 2.
    check.Require(row.mission_type,
                  row.mission_type / 100 == row.ad_mission && activity >= 1 && activity <= 7,
                  "is not a counter of this kind of quest");
    check.Positive(row.goal);
    check.Text(row.mission_description);
    check.Within(row.ad_mission, 1, 2);
    // Activity 4 lies in the range allowed above and is refused here, so that it gets a message
    // with the reason.
    check.Require(row.mission_type, activity != 4, "can only be finished while one of the events runs");
    groups.insert(row.ad_mission);
  }
  check.Require(rows, groups.size() == 2, "must have normal and bonus quests");
}

void CheckLevelsAndMilestones(AssetCheck& check) {
  check.AtLeastRows(check.tables.exp.listexpRow, 1);
  check.IdsCountFrom(check.tables.exp.listexpRow, 1);
  for (const auto& row : check.tables.exp.listexpRow) check.Positive(row.levelup_exp);

  check.AtLeastRows(check.tables.record.listrecordRow, 1);
  double previous = 0;
  for (const auto& row : check.tables.record.listrecordRow) {
    // Counting from 0, the first goal must be positive and each later one strictly higher.
    check.Require(row.goal_price, row.goal_price > previous, "must be above the milestone before");
    previous = row.goal_price;
  }
}

void CheckVideos(AssetCheck& check) {
  check.RowCount(check.tables.ads.listadsRow, 12);
  for (const auto& row : check.tables.ads.listadsRow) {
    check.Text(row.title);
    check.Text(row.description);
    check.Text(row.result_string);
  }
}

void CheckTutorial(AssetCheck& check) {
  check.IdsCountFrom(check.tables.tutorial.listtutorialRow, 1);
  for (const auto& row : check.tables.tutorial.listtutorialRow) {
    // A step may go without a name or dialogue, but it must have a face picture.
    check.TextOrNone(row.name);
    check.TextOrNone(row.dialogue);
    check.Picture(row.face_img);
  }
}

const AssetRules kRules{CheckCommon, CheckMissions, CheckDailyQuests, CheckLevelsAndMilestones,
                        CheckVideos, CheckTutorial};

}  // namespace

}  // namespace gorvik
