/*
 * Merges surplus guardians and foot pieces into the next row, equips the highest row still owned,
 * then spends spare artifact pieces. Counts are read through references to the player's record, so
 * they follow the taps as they take effect.
 */
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/bot.h"
#include "dev/autoplay/chores.h"
#include "engine/ui.h"
#include "ui/artifact_rules.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

namespace gorvik::autoplay {
namespace {

// Spends one beat on the field at each visit, so that pressing and selling go on while many rows
// are worked through.
const ContentsBar& OpenRow(Bot& bot, int page, int row) {
  bot.OpenPage(page);
  TendField(bot, false);
  return bot.ShowRow(page, row);
}

template <class Piece>
void MergeAndEquip(Bot& bot, int page, const std::vector<Piece>& pieces, const std::vector<int>& owned,
                   const int& equippedId) {
  int best = kNone;
  for (int row = 0; row < Count(pieces); ++row) {
    // With 17 owned and 5 needed, this gives 3 merges. Rows are taken in ascending order so that
    // merged pieces count towards the next row's merges in the same pass. The last row has nothing
    // to merge into.
    const int merges = row + 1 < Count(pieces) ? owned[row] / pieces[row].next_needs : 0;
    if (merges > 0) {
      bot.Raise(
          *OpenRow(bot, page, row).upgradeBtn, [&] { return owned[row + 1]; }, owned[row + 1] + merges);
    }
    // Looked at after the merges, since they may have used up the row.
    if (owned[row] > 0) best = row;
  }
  if (best != kNone && pieces[best].id != equippedId) bot.Tap(*OpenRow(bot, page, best).setEquipBtn);
}

// The first piece is the artifact itself. One at its highest level passes its spare pieces on.
void UseSparePieces(Bot& bot) {
  const std::vector<int>& order = Menu().artifactOrder;
  for (int row = 0; row < Count(order); ++row) {
    // The row is the place on the page, while the index is the place in the table and the record.
    const int index = order[row];
    for (int spare = Record().count_Artifact[index] - 1; spare > 0; --spare) {
      // Asked again for each piece, because the one before may have brought the artifact to its
      // highest level.
      const bool grows =
          ReturnLevelCheck(Data().artifact.listartifactRow[index], Record().upgrade_Artifact[index]);
      if (!grows && SparePieceReceivers(index).empty()) break;
      const ContentsBar& bar = OpenRow(bot, BottomMenuManager::kArtifactPage, row);
      bot.Tap(grows ? *bar.upgradeBtn : *bar.unlockBtn);
    }
  }
}

}  // namespace

void ImproveEquipment(Bot& bot) {
  if (!bot.habits.equipment) return;
  const Player& record = Record();
  MergeAndEquip(bot, BottomMenuManager::kGuardianPage, Data().guardian.listguardianRow, record.count_Guardian,
                record.nowUsedGuardian);
  MergeAndEquip(bot, BottomMenuManager::kFootPage, Data().foot.listfootRow, record.count_Foot,
                record.nowUsedFootId);
  UseSparePieces(bot);
}

}  // namespace gorvik::autoplay
