#pragma once

#include <string>
#include <vector>

#include "data/tables/equipment_tables.h"

namespace gorvik {

// Whether the level can still rise.
bool ReturnLevelCheck(const Artifacts::Artifact& artifact, int level);
// The chance that an attempt from this level succeeds, in ten-thousandths.
int EnhanceChance(const Artifacts::Artifact& artifact, int level);
// "+12%", "-3%", "+8" or a talisman's factor.
std::string ArtifactEffectText(const Artifacts::Artifact& artifact, int level);
// The rows that may be given a spare piece of row `from`: those of its group that can still be enhanced.
std::vector<int> SparePieceReceivers(int from);
// The row has a piece beyond the first, and an attempt or a row beside it to spend it on.
bool CanSpendSparePiece(int index);

}  // namespace gorvik
