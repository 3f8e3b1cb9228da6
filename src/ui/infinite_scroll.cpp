/*
 * Fills one bottom page's list, with menuIndex choosing the table behind it. CountRows tells the
 * recycler how long the list is, and Draw turns a row number into a table entry for the box. Both
 * must use the same source and offset for a page, since Draw looks entries up without checks of
 * its own.
 */
#include "ui/infinite_scroll.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

// Entries of a theme beyond the tenth are not listed.
constexpr int kMostRowsOfATheme = 10;
// The first row of the skill table is the plain press, which has no levels.
constexpr int kFirstListedSkill = 1;

int CountOfTheme(int themeId, std::vector<int> Themes::Theme::*ids) {
  const Themes::Theme* theme = Data().theme.ReturnToID(themeId);
  // An unknown theme gives an empty list, which keeps Draw from being asked for its rows.
  return theme ? std::min(Count(theme->*ids), kMostRowsOfATheme) : 0;
}

}  // namespace

void InfiniteScroll::ForcedSetForUI() {
  // SetRowCount redraws too, so one of the two calls is enough.
  if (const int count = CountRows(); count != dataListCount()) {
    SetRowCount(count);
  } else {
    Redraw();
  }
  Menu().NoticeCheck();
}

int InfiniteScroll::CountRows() const {
  switch (menuIndex) {
    case BottomMenuManager::kTrashPage:
      return CountOfTheme(Menu().nowSelectTheme, &Themes::Theme::using_trash);
    // Bins follow the theme of railPage, while trash follows nowSelectTheme.
    case BottomMenuManager::kBinPage: return CountOfTheme(Menu().railPage, &Themes::Theme::using_bin);
    case BottomMenuManager::kGuardianPage: return Count(Data().guardian.listguardianRow);
    case BottomMenuManager::kVehiclePage: return Count(Data().vehicle.listvehicleRow);
    case BottomMenuManager::kSkillPage: return Count(Data().skill.listskillRow) - kFirstListedSkill;
    case BottomMenuManager::kFootPage: return Count(Data().foot.listfootRow);
    case BottomMenuManager::kArtifactPage: return Count(Menu().artifactOrder);
    default: return 0;
  }
}

void InfiniteScroll::Draw(ContentsBar& box, int row) {
  const DataManager& data = Data();
  box.row = row;
  switch (menuIndex) {
    case BottomMenuManager::kTrashPage:
      return box.UpdateBar(
          *data.trash.ReturnToID(data.theme.ReturnToID(Menu().nowSelectTheme)->using_trash[row]));
    case BottomMenuManager::kBinPage:
      return box.UpdateBar(*data.bin.ReturnToId(data.theme.ReturnToID(Menu().railPage)->using_bin[row]));
    case BottomMenuManager::kGuardianPage: return box.UpdateBar(data.guardian.listguardianRow[row]);
    case BottomMenuManager::kVehiclePage: return box.UpdateBar(data.vehicle.listvehicleRow[row]);
    case BottomMenuManager::kSkillPage:
      // List row 0 shows table row 1, matching the one row that CountRows takes off.
      return box.UpdateBar(data.skill.listskillRow[row + kFirstListedSkill]);
    case BottomMenuManager::kFootPage: return box.UpdateBar(data.foot.listfootRow[row]);
    case BottomMenuManager::kArtifactPage:
      // artifactOrder holds positions in the table, not ids, so the list can be sorted without
      // moving the table.
      return box.UpdateBar(data.artifact.listartifactRow[Menu().artifactOrder[row]]);
    default: return;
  }
}

}  // namespace gorvik
