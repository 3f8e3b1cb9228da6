/*
 * Works out values of the trash kinds and finds which theme a trash kind or bin belongs to. The
 * theme lookups share one search over the themes' id lists, and small helpers turn its result into
 * an id or an image name, with a fallback for null. TrashIDSetting and SetViewRateWidth derive
 * data from the loaded rows and must run before that data is read.
 */
#include "data/tables/trash_tables.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

using Theme = Themes::Theme;

// The member pointer chooses which id list to search, so trash and bins share this loop. When
// several themes list the id, the first in table order wins.
const Theme* ThemeUsing(const Themes& themes, std::vector<int> Theme::*list, int id) {
  for (const Theme& theme : themes.listthemeRow) {
    if (Contains(theme.*list, id)) return &theme;
  }
  return nullptr;
}

int IdOf(const Theme* theme) {
  return theme ? theme->theme_id : kNone;
}

std::string ImageNameOf(const Theme* theme) {
  return theme ? theme->img_name : ToText(kNone);
}

// Gives the size of the list when the value is absent, so callers must rule that out or check for
// it.
int PositionOf(const std::vector<int>& list, int value) {
  return static_cast<int>(std::ranges::find(list, value) - list.begin());
}

}  // namespace

double Trashs::Trash::ReturnWeight() const {
  const int level = EntryOrZero(Record().upgrade_Trash, Data().trash.ReturnThisIndex(id));
  // Growth is linear, not compounded: an initial 200 with an addend of 50 at level 10 gives 200 +
  // 200 * 0.5 = 300.
  return w_initial_value + w_initial_value * (w_addend_value * 0.001 * level);
}

void Trashs::TrashIDSetting() {
  initialOpenCnt = static_cast<int>(std::ranges::count(listtrashRow, 1, &Trash::initial_open));
}

int Trashs::ReturnThisIndex(int id) const {
  return FindIndex(listtrashRow, &Trash::id, id);
}

const Trashs::Trash* Trashs::ReturnToID(int id) const {
  return FindRow(listtrashRow, &Trash::id, id);
}

int Trashs::ReturnUnlockCount() const {
  // Each unlocked theme takes one off the initially open kinds before they are subtracted. With 12
  // unlocked kinds, 5 initially open and 2 themes, the result is 12 - 3 = 9. The lower bound of 0
  // keeps a larger number of themes from adding to the count.
  return Count(Record().unlocked_Trash) -
         std::clamp(initialOpenCnt - Count(Record().unlocked_Theme), 0, 9999);
}

int Bins::ReturnIndex(int id) const {
  return FindIndex(listbinRow, &Bin::id, id);
}

const Bins::Bin* Bins::ReturnToId(int id) const {
  return FindRow(listbinRow, &Bin::id, id);
}

void Themes::SetViewRateWidth() {
  for (Theme& row : listthemeRow) {
    // Column 1 lands at index 0, so the widths can be read by number.
    row.view_rate_width = {row.view_rate_width_1, row.view_rate_width_2, row.view_rate_width_3,
                           row.view_rate_width_4, row.view_rate_width_5, row.view_rate_width_6,
                           row.view_rate_width_7, row.view_rate_width_8, row.view_rate_width_9,
                           row.view_rate_width_10};
  }
}

int Themes::ReturnIndex(int id) const {
  return FindIndex(listthemeRow, &Theme::theme_id, id);
}

const Theme* Themes::ReturnToID(int id) const {
  return FindRow(listthemeRow, &Theme::theme_id, id);
}

std::string Themes::ReturnImageName(int id) const {
  return ImageNameOf(ReturnToID(id));
}

std::string Themes::ReturnImgNameToBinID(int binId) const {
  return ImageNameOf(ThemeUsing(*this, &Theme::using_bin, binId));
}

int Themes::ReturnIdToTrashNum(int trashIndex) const {
  const auto& kinds = Data().trash.listtrashRow;
  return trashIndex >= 0 && trashIndex < Count(kinds) ? ReturnIdToTrashID(kinds[trashIndex].id) : kNone;
}

int Themes::ReturnIdToTrashID(int trashId) const {
  return IdOf(ThemeUsing(*this, &Theme::using_trash, trashId));
}

int Themes::ReturnIdToBinNum(int binId) const {
  return IdOf(ThemeUsing(*this, &Theme::using_bin, binId));
}

int Themes::ReturnIndexToBinID(int binId) const {
  const Theme* theme = ThemeUsing(*this, &Theme::using_bin, binId);
  // The theme was chosen because it lists this bin, so the position is always found. In a list of
  // 4 and 9, bin 9 gives 2.
  return theme ? PositionOf(theme->using_bin, binId) + 1 : kNone;
}

int Themes::ReturnImageNumberToId(int id, const std::vector<int>& sceneNumbers) const {
  const int position = PositionOf(sceneNumbers, ParseInt(ReturnImageName(id), kNone));
  // A number that the scene lacks comes back as the list's size and becomes 0, the same result as
  // a match at the first position.
  return position < Count(sceneNumbers) ? position : 0;
}

}  // namespace gorvik
