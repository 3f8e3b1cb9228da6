/*
 * Checks the tables for skills, press feet, guardians, artifacts and gacha. Feet and guardians
 * share one template for their common columns and are then compared row by row, so the two tables
 * must keep the same order. A failed check is only reported and the next one still runs, so a
 * wrong row count does not protect the code after it.
 */
#include <algorithm>

#include "dev/check_assets/asset_check.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

constexpr int kPieceCount = 21;
constexpr int kColourCount = 7;

void CheckSkills(AssetCheck& check) {
  const auto& rows = check.tables.skill.listskillRow;
  check.RowCount(rows, 5);
  check.IdsCountFrom(rows, 4001);
  for (const auto& row : rows) {
    check.Text(row.skill_name);
    check.Picture(row.id, ToText(row.id));
    check.OneOf(row.upgrade_currency, {6001, 6002});
  }
}

// Ids run on without gaps from firstId, so 5001 and 21 rows end at 5021. A grade may occur once in
// a table, and insert tells when it is already there.
template <class Row>
void CheckPieces(AssetCheck& check, const std::vector<Row>& rows, int firstId) {
  check.RowCount(rows, kPieceCount);
  check.IdsCountFrom(rows, firstId);
  std::set<std::string> grades;
  std::set<int> colours;
  for (const Row& row : rows) {
    check.Picture(row.img_name);
    check.Within(row.color, 1, kColourCount);
    check.Require(row.grade, grades.insert(row.grade).second, "is the grade of an earlier row");
    // The last piece is exempt, as no row follows it.
    if (&row != &rows.back()) check.Positive(row.next_needs);
    colours.insert(row.color);
  }
  check.Require(rows, colours.size() == kColourCount, "must use all seven colours");
}

void CheckFeetAndGuardians(AssetCheck& check) {
  const auto& feet = check.tables.foot.listfootRow;
  const auto& guardians = check.tables.guardian.listguardianRow;
  CheckPieces(check, feet, 5001);
  CheckPieces(check, guardians, 5101);
  for (const auto& row : feet) {
    check.Text(row.foot_description);
    check.Positive(row.foot_gauge);
    if (row.id == 5001) check.OneOf(row.initial_open, {1});
  }
  for (size_t index = 0; index < guardians.size(); ++index) {
    const auto& row = guardians[index];
    check.Text(row.guardian_description);
    check.Picture(row.id, "icon_" + ToText(row.id));
    // The size test comes first, so a guardian without a press foot in its row fails the rule and
    // nothing is read past the end.
    check.Require(row.grade, index < feet.size() && row.grade == feet[index].grade,
                  "must be the grade of the press foot in the same row");
  }
}

void CheckArtifacts(AssetCheck& check) {
  constexpr int kArtifactCount = 7;
  constexpr int kTalismanCount = 6;
  constexpr int kGaugeRow = 5;
  const auto& rows = check.tables.artifact.listartifactRow;
  check.RowCount(rows, kArtifactCount + kTalismanCount);
  for (int index = 0; index < Count(rows); ++index) {
    const auto& row = rows[index];
    // Rows 0 to 6 need the ids 5201 to 5207. Row 7 starts the talismans at 5301 and row 12 ends
    // them at 5306.
    check.OneOf(row.id, {index < kArtifactCount ? 5201 + index : 5301 + index - kArtifactCount});
    check.Text(row.artifact_description);
    check.Picture(row.img_name);
    check.Require(
        row.buildup_rate,
        !row.buildup_rate.empty() && row.buildup_rate.size() == row.buildup_rate_change_level.size(),
        "must have one chance for each stage");
    check.Require(row.buildup_rate_change_level, std::ranges::is_sorted(row.buildup_rate_change_level),
                  "must rise");
    if (index == kGaugeRow) {
      // The power counts in ten-thousandths per level: 100 with 50 levels takes away half and
      // passes, while 200 with 60 levels makes 1.2 and fails. A row without a top level fails too.
      check.Require(row.artifact_minus_power,
                    row.max_level != kNone && row.artifact_minus_power * 0.0001 * row.max_level < 1,
                    "must leave some of the press gauge at the top level");
    }
  }
}

void CheckGacha(AssetCheck& check) {
  const auto& rates = check.tables.gacharate.listgacharateRow;
  check.RowCount(rates, kGachaTierCount);
  int sum = 0;
  for (const auto& row : rates) sum += row.rate;
  // Points at the whole list, since no single row is to blame for a wrong sum.
  check.Require(rates, sum == 10000, "the rates must sum to 10,000");

  check.AtLeastRows(check.tables.gachalevel.listgachalevelRow, TopGachaLevel(kPieceCount) + 1);
  for (const auto& row : check.tables.gachalevel.listgachalevelRow) check.Positive(row.levelup_try_count);
}

const AssetRules kRules{CheckSkills, CheckFeetAndGuardians, CheckArtifacts, CheckGacha};

}  // namespace

}  // namespace gorvik
