/*
 * Opens and closes the collection book, switches its tabs and keeps its notice dots in step with
 * the sets that can be claimed. Opening hands the hub ExitPage as the closing action, and ExitPage
 * pops the back stack, so the two go in pairs.
 */
#include "research/encyclopedia_manager.h"

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "research/ency_panel.h"
#include "services/firebase_manager.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

bool HasSecondTheme() {
  return Count(Record().unlocked_Theme) >= EncyclopediaManager::kThemesNeeded;
}

}  // namespace

bool EncyclopediaManager::ReturnUnlocked() {
  return HasSecondTheme() || Hub().buildingTESTMODE;
}

void EncyclopediaManager::OpenPage() {
  PlayClick();
  // Recorded before the lock is checked, so a press on a locked book counts as well.
  Record().otherData.onEncy = 1;
  if (!ReturnUnlocked()) {
    errorPopup->SetActive(true);
    After(1, [this] { errorPopup->SetActive(false); });
    return;
  }
  PageNoticeCheck();
  popup->SetActive(true);
  encyInfiniteScroll->SetRow();
  encyInfiniteScrollBin->SetRow();
  OpenTrashPage();
  Hub().SetUIBoolean([this] { ExitPage(); });
  FirebaseManager::EventLog("reaearch", "id", "도감");
}

void EncyclopediaManager::ExitPage() {
  popup->SetActive(false);
  PlayClick();
  Hub().PopBackStack();
}

void EncyclopediaManager::ShowTab(bool bins) const {
  // One flag drives all four nodes, so exactly one tab is shown and marked.
  for (Node* node : {binPage, binChosen}) node->SetActive(bins);
  for (Node* node : {trashPage, trashChosen}) node->SetActive(!bins);
}

void EncyclopediaManager::PageNoticeCheck() const {
  const bool trash = LastClaimableSet(SetKind::Trash) >= 0;
  const bool bins = LastClaimableSet(SetKind::Bin) >= 0;
  notice_Trash->SetActive(trash);
  notice_Bin->SetActive(bins);
  NoticeSetting(trash || bins);
}

void EncyclopediaManager::NoticeSetting(bool state) {
  // Goes by themes alone: buildingTESTMODE opens the book but does not let this dot change.
  if (HasSecondTheme()) Menu().SetTechNotice(BottomMenuManager::TechEntry::Collection, state);
}

// A closed book is drawn when it opens.
void EncyclopediaManager::UpdateAllPage() const {
  if (!popup->activeSelf()) return;
  encyInfiniteScroll->Redraw();
  encyInfiniteScrollBin->Redraw();
}

}  // namespace gorvik
