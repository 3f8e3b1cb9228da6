/*
 * Gives testers currency, equipment and stages by writing to the player's record or calling the
 * game manager. The currency grants go through MayGrant, which wants a build that is not live and
 * a few taps first. The unlocking cheats change the record's lists and then have the status, the
 * menu or the news page follow.
 */
#include "core/developer_cheats.h"

#include <algorithm>
#include <numeric>

#include "core/bubble_event.h"
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/drawing/graphic.h"
#include "progression/news_page.h"
#include "services/database_manager.h"
#include "ui/bottom_menu_manager.h"

namespace gorvik {
namespace {

constexpr int kIgnoredTaps = 4;
constexpr double kToothpaste = 50'000'000;
constexpr int kArtifactPieces = 9999;

bool IsLive() {
  return DatabaseManager::inst->liveMode;
}

// 3 gives 0, 1, 2, and 0 gives an empty list.
std::vector<int> FirstRows(int count) {
  std::vector<int> rows(count);
  std::iota(rows.begin(), rows.end(), 0);
  return rows;
}

}  // namespace

// The first four calls are only counted, and the fifth and later ones pass. The cheats share the
// count, so taps on different buttons add up.
bool DeveloperCheats::PassesTapGuard() {
  if (cheatCnt_ >= kIgnoredTaps) return true;
  ++cheatCnt_;
  return false;
}

bool DeveloperCheats::MayGrant() {
  // The live check comes first, so taps in live mode are not counted.
  return !IsLive() && PassesTapGuard();
}

void DeveloperCheats::CheatMod() {
  if (MayGrant()) Hub().AddPlayerMoney(Data().cheat.cheat_coin, true, true);
}

void DeveloperCheats::CheatGemMod() {
  if (MayGrant()) Hub().AddPlayerGem(Data().cheat.cheat_dia, "0");
}

void DeveloperCheats::CheatJunkMod() {
  if (MayGrant()) Hub().AddPlayerJunk(Data().cheat.cheat_metal);
}

void DeveloperCheats::CheatChewMod() {
  if (MayGrant()) Hub().AddPlayerGum(Data().cheat.cheat_chew);
}

void DeveloperCheats::CheatToothMod() {
  if (MayGrant()) Hub().AddPlayerTooth(kToothpaste);
}

void DeveloperCheats::MoneyZeroCheat() {
  if (!PassesTapGuard()) return;
  Record().money = 0;
  Hub().SetPlayerMoney();
}

void DeveloperCheats::CheatMode() {
  Hub().bubbleEvent->Cheat();
}

void DeveloperCheats::NewCheat() {
  const std::vector<Themes::Theme>& themes = Data().theme.listthemeRow;
  // If the first theme has 5 bins, this unlocks rows 0 to 5, one more than the theme uses. Both
  // at() calls on the themes throw if the table has fewer than two.
  Record().unlocked_Bin = FirstRows(Count(themes.at(0).using_bin) + 1);
  Record().unlocked_Theme = {themes.at(0).theme_id};
  Hub().newsPage->NewsPageSequence(themes.at(0), themes.at(1).using_bin.at(0));
}

void DeveloperCheats::CheatAllEquips() {
  if (IsLive()) return;
  Player& record = Record();
  record.unlocked_Guardian = FirstRows(Count(Data().guardian.listguardianRow));
  record.unlocked_Foot = FirstRows(Count(Data().foot.listfootRow));
  record.unlocked_Vehicle = FirstRows(Count(Data().vehicle.listvehicleRow));
  record.unlocked_Artifact = FirstRows(Count(Data().artifact.listartifactRow));
  // Overwrites the counts that are there and adds none, so the lists keep their length.
  std::ranges::fill(record.count_Guardian, 1);
  std::ranges::fill(record.count_Foot, 1);
  std::ranges::fill(record.count_Artifact, kArtifactPieces);
  Data().SetPlayerStatus();
}

void DeveloperCheats::CheatNextStage() {
  if (IsLive()) return;
  Player& record = Record();
  // Needs at least one unlocked theme, and takes the last in the list as the current one.
  const int last = record.unlocked_Theme.back();
  for (int bin : Data().theme.ReturnToID(last)->using_bin)
    AddOnce(record.unlocked_Bin, Data().bin.ReturnIndex(bin));
  // Theme ids are taken to follow each other by one. After the last theme the search gives null,
  // and only the current theme's bins are completed. Themes are recorded by id but bins by row,
  // hence ReturnIndex.
  if (const Themes::Theme* next = Data().theme.ReturnToID(last + 1)) {
    AddOnce(record.unlocked_Theme, next->theme_id);
    AddOnce(record.unlocked_Bin, Data().bin.ReturnIndex(next->using_bin.at(0)));
  }
  Hub().bottomMenuManager->UpdateAllContent(false);
}

void DeveloperCheats::TogleUI() {
  if (IsLive()) return;
  togleUIState_ = !togleUIState_;
  // Only the alpha changes, so the nodes stay active. Each group ends at exactly 0 or 1, whatever
  // it had before.
  for (CanvasGroup* group : groups) group->alpha = togleUIState_ ? 1 : 0;
}

}  // namespace gorvik
