/*
 * Leafs the trash and bin pages from theme to theme. Each page keeps its own theme id, and a
 * change stores the id, redraws the list and then the header and arrows. The arrows are the limit
 * on leafing, since the setters take any id as it comes.
 */
#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/ui.h"
#include "ui/bottom_menu_page.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

// The first theme has only this many bins.
constexpr int kBinsOfFirstTheme = 3;

// The player may look one theme ahead once the last bin of the newest theme is won.
int ReturnLastViewStage() {
  const Player& player = Record();
  const Themes::Theme* newest =
      player.unlocked_Theme.empty() ? nullptr : Data().theme.ReturnToID(player.unlocked_Theme.back());
  const bool finished =
      newest != nullptr && Contains(player.unlocked_Bin, Data().bin.ReturnIndex(newest->using_bin.back()));
  return std::min(Count(player.unlocked_Theme) + (finished ? 1 : 0), Count(Data().theme.listthemeRow));
}

bool CanLeafOn(int index) {
  if (index + 1 >= Count(Data().theme.listthemeRow)) return false;
  // From the first theme the number of bins won decides alone. Further on, a count of 4 lets index
  // 2 leaf on (3 < 4) but not index 3.
  if (index == 0) return Count(Record().unlocked_Bin) >= kBinsOfFirstTheme;
  return index > 0 && index + 1 < ReturnLastViewStage();
}

void ShowTheme(int id, Text& header, Button& left, Button& right) {
  const int index = Data().theme.ReturnIndex(id);
  left.SetInteractable(index > 0);
  right.SetInteractable(CanLeafOn(index));
  // An id that is not in the table leaves the old header standing.
  if (const Themes::Theme* theme = Data().theme.ReturnToID(id)) {
    header.SetText(Format("{0}. {1}", theme->order, Tr(theme->theme_name)));
  }
}

}  // namespace

void BottomMenuManager::BindThemeArrows() {
  const auto bind = [](Button* button, std::function<void()> leaf) {
    button->onClick.SetListener([leaf = std::move(leaf)] {
      leaf();
      PlayClick();
    });
  };
  bind(trashMenuLeftBtn, [this] { SwipeThemePage(true); });
  bind(trashMenuRightBtn, [this] { SwipeThemePage(false); });
  // The theme in use is read at the tap, not when the button is bound.
  bind(bottomMenuPages[kTrashPage]->returnButton, [this] { SetTrashPage(Record().nowUsedTheme); });
  bind(canMenuLeftBtn, [this] { SwipeCanPage(true); });
  bind(canMenuRightBtn, [this] { SwipeCanPage(false); });
  bind(bottomMenuPages[kBinPage]->returnButton, [this] { SetCanPage(Record().nowUsedTheme); });
}

void BottomMenuManager::SetTrashPage(int id) {
  // The id is stored before the redraw, because the arrows and the return button are worked out
  // from it.
  nowSelectTheme = id;
  RefreshList(kTrashPage);
  SwipeThemeButtonSet();
}

void BottomMenuManager::SetCanPage(int id) {
  railPage = id;
  RefreshList(kBinPage);
  SwipeCanButtonSet();
}

void BottomMenuManager::SwipeThemeButtonSet() {
  ShowTheme(nowSelectTheme, *trashHeadText, *trashMenuLeftBtn, *trashMenuRightBtn);
  SetReturnNowTabButton();
}

void BottomMenuManager::SwipeCanButtonSet() {
  ShowTheme(railPage, *canHeadText, *canMenuLeftBtn, *canMenuRightBtn);
  SetReturnNowTabButton();
}

void BottomMenuManager::SetReturnNowTabButton() {
  // Both pages are compared on each call, whichever one was leafed; the cover shows where the page
  // is already at the theme in use.
  bottomMenuPages[kTrashPage]->returnUnable->SetActive(nowSelectTheme == Record().nowUsedTheme);
  bottomMenuPages[kBinPage]->returnUnable->SetActive(railPage == Record().nowUsedTheme);
}

}  // namespace gorvik
