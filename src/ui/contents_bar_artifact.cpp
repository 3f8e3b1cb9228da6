/*
 * Draws an artifact's row and carries out its two actions, both of which use up a spare piece.
 * While the artifact can still grow, the upgrade button gambles a piece on the next level; at the
 * top level the unlock button takes its place and hands a piece to another artifact. Counts,
 * levels and unlocks are kept in the record by table index, not by id. Both actions end by
 * redrawing the list, which sets the buttons and dots for the pieces left.
 */
#include "core/trash_can.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "ui/artifact_rules.h"
#include "ui/clips.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kSuccessChanceText = 143008;
constexpr int kCertain = 10000;

// The first piece is the artifact itself.
bool HasSparePiece(int index) {
  // With a count of 2 one piece can go; with 1 none can, so spending never brings the count to 0.
  return Record().count_Artifact[index] > 1;
}

void ShowNewBonuses() {
  Menu().RefreshList(BottomMenuManager::kArtifactPage);
  Hub().nowUsedTrashCan->ScreenSetter();
}

bool Enhance(const ContentsBar& bar, const Artifacts::Artifact& artifact, int index) {
  int& level = Record().upgrade_Artifact[index];
  // Checked on each call, because a held button calls again after the last spare piece is gone or
  // the top level is reached.
  if (!HasSparePiece(index) || !ReturnLevelCheck(artifact, level)) return false;
  bar.Flash();
  // The piece is gone whether or not the draw succeeds. A chance of 2500 wins on draws below 2500
  // out of 10000, and the row shows it as 25.
  --Record().count_Artifact[index];
  if (Engine::current().random.Range(0, kCertain) < EnhanceChance(artifact, level)) {
    ++level;
    Hub().PopSound(clip::kUpgrade);
  }
  ShowNewBonuses();
  UpdateMission();
  // True means that a piece was spent, not that the level rose, so a held button goes on after a
  // failed draw.
  return true;
}

bool PassPieceOn(const ContentsBar& bar, int index) {
  const std::vector<int> receivers = SparePieceReceivers(index);
  // The check for receivers also keeps the draw below from choosing out of an empty list.
  if (!HasSparePiece(index) || receivers.empty()) return false;
  const int receiver = receivers[Engine::current().random.Range(0, Count(receivers))];
  bar.Flash();
  --Record().count_Artifact[index];
  ++Record().count_Artifact[receiver];
  // The receiver may be an artifact the player has not had before, which this piece unlocks; for a
  // known one nothing is added.
  AddOnce(Record().unlocked_Artifact, receiver);
  ShowNewBonuses();
  return true;
}

}  // namespace

void ContentsBar::UpdateBar(const Artifacts::Artifact& artifact) {
  const Player& player = Record();
  const int index = Data().artifact.ReturnThisIndex(artifact.id);
  const int now = player.upgrade_Artifact[index];
  const bool known = Contains(player.unlocked_Artifact, index);
  const bool grows = ReturnLevelCheck(artifact, now);

  id = artifact.id;
  _name->SetText(Tr(artifact.artifact_description));
  ShowIcon(artifact.img_name, known);
  ShowLevel(now, !grows);
  levelBadge->SetActive(known);
  questOpenPanel->SetActive(!known);
  nowOption->SetText(ToText(player.count_Artifact[index]));
  nowOptionOther->SetText(ArtifactEffectText(artifact, now));
  // The effect of the next level is worked out only while there is one.
  upgradeOptionOther->SetText(grows ? ArtifactEffectText(artifact, now + 1) : Tr(kMaximumText));
  upgradeOption->SetText(Tr(kSuccessChanceText, EnhanceChance(artifact, now) * 0.01));
  upgradeOption->SetActive(known && grows);
  upgradeBtn->SetActive(known && grows);
  unlockBtn->SetActive(known && !grows);
  ShowArtifactButtons(artifact, index);
}

void ContentsBar::ShowArtifactButtons(const Artifacts::Artifact& artifact, int index) {
  const bool spare = HasSparePiece(index);
  unActivePanel->SetActive(!spare);
  unActiveBuy->SetActive(!spare || SparePieceReceivers(index).empty());
  // No dot for a piece that has nowhere to go.
  const bool spendable = CanSpendSparePiece(index);
  noticeIcon->SetActive(spendable);
  if (spendable) Menu().SetNotice(BottomMenuManager::kGuardianPage, BottomMenuManager::kArtifactTab);
  // The action keeps a reference to the table row, so the row must outlive the binding.
  BindRepeatable(*upgradeBtn, [this, &artifact, index] { return Enhance(*this, artifact, index); });
  BindRepeatable(*unlockBtn, [this, index] { return PassPieceOn(*this, index); });
}

}  // namespace gorvik
