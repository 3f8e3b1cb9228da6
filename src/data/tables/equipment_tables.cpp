/*
 * Looks up feet, guardians and artifacts by id, and works out the factors that the player's
 * talismans give. Talismans are rows of the artifact table at fixed positions, and the same
 * position leads to their owned count and upgrade level in the player's record.
 */
#include "data/tables/equipment_tables.h"

#include "data/data_manager.h"
#include "data/tables/row_search.h"

namespace gorvik {
namespace {

// Positions 7 to 12 in listartifactRow, count_Artifact and upgrade_Artifact alike. Moving these
// rows in the table would attach the bonuses to other artifacts.
enum TalismanRow { kChewRow = 7, kCompressRow, kOfflineRow, kTrashRow, kCoinRow, kSellRow };

// In ten-thousandths. A smaller power would all but cancel what it multiplies, so it counts as none.
constexpr double kLeastTalismanPower = 1000;

double TalismanFactor(const Artifacts& table, int index) {
  // A talisman that is not owned gives 1, which leaves a product unchanged.
  if (EntryOrZero(Record().count_Artifact, index) == 0) return 1;
  const Artifacts::Artifact& row = NearestRow(table.listartifactRow, index);
  // An initial power of 12000 plus 500 for each of 4 levels makes 14000, a factor of 1.4.
  const double power = row.artifact_plus_power * EntryOrZero(Record().upgrade_Artifact, index) +
                       row.talisman_artifact_initial_power;
  return power >= kLeastTalismanPower ? power * 0.0001 : 1;
}

}  // namespace

int Foots::ReturnIndex(int id) const {
  return FindIndex(listfootRow, &Foot::id, id);
}

const Foots::Foot* Foots::ReturnToID() const {
  return FindRow(listfootRow, &Foot::id, Record().nowUsedFootId);
}

int Guardians::ReturnIndex(int id) const {
  return FindIndex(listguardianRow, &Guardian::id, id);
}

const Guardians::Guardian* Guardians::ReturnGuardianFromID(int id) const {
  return FindRow(listguardianRow, &Guardian::id, id);
}

void Artifacts::SetDictionary() {
  indexes.clear();
  useCount = 0;
  for (int index = 0; index < Count(listartifactRow); ++index) {
    // With a repeated id, emplace keeps the first row's index.
    indexes.emplace(listartifactRow[index].id, index);
    if (listartifactRow[index].order > 0) ++useCount;
  }
}

int Artifacts::ReturnThisIndex(int id) const {
  // Finds nothing until SetDictionary has run, while ReturnToID searches the rows themselves.
  const auto found = indexes.find(id);
  return found == indexes.end() ? kNone : found->second;
}

const Artifacts::Artifact* Artifacts::ReturnToID(int id) const {
  return FindRow(listartifactRow, &Artifact::id, id);
}

double Artifacts::ReturnTalismanChew() const {
  return TalismanFactor(*this, kChewRow);
}

double Artifacts::ReturnTalismanCompress() const {
  return TalismanFactor(*this, kCompressRow);
}

double Artifacts::ReturnTalismanOffline() const {
  return TalismanFactor(*this, kOfflineRow);
}

double Artifacts::ReturnTalismanTrash() const {
  return TalismanFactor(*this, kTrashRow);
}

double Artifacts::ReturnTalismanCoin() const {
  return TalismanFactor(*this, kCoinRow);
}

double Artifacts::ReturnTalismanSell() const {
  return TalismanFactor(*this, kSellRow);
}

}  // namespace gorvik
