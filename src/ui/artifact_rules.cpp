/*
 * Answers what an artifact's level gives, how likely the next attempt is and where its spare
 * pieces can go. Nothing is stored here: the functions read the table and the player's record. The
 * record's lists are indexed by row position in the table, not by artifact id.
 */
#include "ui/artifact_rules.h"

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

constexpr int kFlatPressArtifact = 5207;
constexpr int kFirstTalisman = 5301;
constexpr int kTalismanFactorText = 149015;

bool IsTalisman(const Artifacts::Artifact& artifact) {
  return artifact.id >= kFirstTalisman;
}

// The stage that an attempt from this level belongs to.
int ReturnNowUpgradeRate(const Artifacts::Artifact& artifact, int level) {
  // Walks down from the last threshold. With thresholds 0, 10 and 20, level 10 still belongs to
  // stage 0 and level 11 to stage 1.
  int stage = Count(artifact.buildup_rate_change_level) - 1;
  while (stage > 0 && level <= artifact.buildup_rate_change_level[stage]) --stage;
  return stage;
}

}  // namespace

bool ReturnLevelCheck(const Artifacts::Artifact& artifact, int level) {
  return artifact.max_level == kNone || level < artifact.max_level;
}

int EnhanceChance(const Artifacts::Artifact& artifact, int level) {
  return NearestRow(artifact.buildup_rate, ReturnNowUpgradeRate(artifact, level));
}

std::string ArtifactEffectText(const Artifacts::Artifact& artifact, int level) {
  // Outside the special cases the powers are hundredths of a percent: a power of 50 at level 3
  // gives 150, shown as 1.5 percent.
  const double gain = artifact.artifact_plus_power * level;
  if (artifact.id == kFlatPressArtifact) return "+" + ToText(gain);
  if (IsTalisman(artifact))
    return Tr(kTalismanFactorText, (artifact.talisman_artifact_initial_power + gain) * 0.0001);
  if (artifact.artifact_plus_power > 0) return "+" + ToText(gain * 0.01) + "%";
  return "-" + ToText(artifact.artifact_minus_power * level * 0.01) + "%";
}

std::vector<int> SparePieceReceivers(int from) {
  const std::vector<Artifacts::Artifact>& rows = Data().artifact.listartifactRow;
  std::vector<int> receivers;
  for (int index = 0; index < Count(rows); ++index) {
    const Artifacts::Artifact& row = rows[index];
    // Row `from` is itself among the receivers if it is listed and can still rise.
    const bool listedBeside = row.order > 0 && IsTalisman(row) == IsTalisman(rows[from]);
    if (listedBeside && ReturnLevelCheck(row, Record().upgrade_Artifact[index])) receivers.push_back(index);
  }
  return receivers;
}

bool CanSpendSparePiece(int index) {
  if (Record().count_Artifact[index] <= 1) return false;
  // The row's own level is checked separately because SparePieceReceivers leaves out rows whose
  // order is not positive.
  return ReturnLevelCheck(Data().artifact.listartifactRow[index], Record().upgrade_Artifact[index]) ||
         !SparePieceReceivers(index).empty();
}

}  // namespace gorvik
