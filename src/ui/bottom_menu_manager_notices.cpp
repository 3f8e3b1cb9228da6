/*
 * Works out from the record which dots of the tab bar and of the guardians' sub-tabs are lit.
 * NoticeCheck sets the trash and guardian dots on or off and leaves the sale records to the list
 * that owns them. The SetNotice overloads only light a dot, so it takes a later check to put it
 * out.
 */
#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "research/sell_price_infinite_scroll.h"
#include "ui/artifact_rules.h"
#include "ui/bottom_menu_button.h"
#include "ui/bottom_menu_page.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

// Looks only at the theme in use. The theme lists trash ids but the record keeps table indexes,
// hence the conversion before the lookup.
bool CanAffordNewTrash() {
  const Themes::Theme* theme = Data().theme.ReturnToID(Record().nowUsedTheme);
  return theme != nullptr && std::ranges::any_of(theme->using_trash, [](int id) {
           const int index = Data().trash.ReturnThisIndex(id);
           return !Contains(Record().unlocked_Trash, index) &&
                  Hub().ReturnPlayerMoneyCheck(Data().trash.listtrashRow.at(index).trash_open_price, false);
         });
}

bool HasUnclaimedSaleRecord() {
  const auto& records = Data().record.listrecordRow;
  for (int index = 0; index < Count(records); ++index) {
    const bool claimed = EntryOrZero(Record().otherData.weightClearReward, index) != 0;
    // Reaching the goal exactly is enough: a best sale of 500 meets a goal of 500.
    if (!claimed && records[index].goal_price <= Record().maximumSellPrice) return true;
  }
  return false;
}

}  // namespace

void BottomMenuManager::NoticeCheck() {
  const Player& player = Record();
  // Better means a higher table row: with row 2 in use and row 5 the highest unlocked, the dot is
  // lit.
  const bool betterGuardian =
      Data().guardian.ReturnIndex(player.nowUsedGuardian) != Player::FindMaxNumber(player.unlocked_Guardian);
  const bool betterFoot =
      Data().foot.ReturnIndex(player.nowUsedFootId) != Player::FindMaxNumber(player.unlocked_Foot);
  bool sparePiece = false;
  for (int index = 0; index < Count(player.count_Artifact); ++index) sparePiece |= CanSpendSparePiece(index);

  bottomMenuButtons[kTrashPage]->noticeIcon->SetActive(CanAffordNewTrash());
  bottomMenuButtons[kGuardianPage]->noticeIcon->SetActive(betterGuardian || betterFoot || sparePiece);
  const BottomMenuPage& equipment = *bottomMenuPages[kGuardianPage];
  equipment.SetItem(kGuardianTab, betterGuardian);
  equipment.SetItem(kFootTab, betterFoot);
  equipment.SetItem(kArtifactTab, sparePiece);
  // This sets the vehicles' dot, which the sale records share.
  sellPriceInfiniteScroll->CheckNotice();
}

void BottomMenuManager::SetNotice(int num) {
  bottomMenuButtons[num]->noticeIcon->SetActive(true);
}

void BottomMenuManager::SetNotice(int num, int tab) {
  SetNotice(num);
  bottomMenuPages[num]->SetItem(tab, true);
}

void BottomMenuManager::SetSellPriceNotice() {
  // One result feeds the button's dot, the vehicles' tab and the shared flag, so the three agree
  // after this call.
  const bool waiting = HasUnclaimedSaleRecord();
  sellPriceNotice->SetActive(waiting);
  bottomMenuButtons[kVehiclePage]->noticeIcon->SetActive(waiting);
  Hub().isVehicleNoticeToSellPrice = waiting;
}

}  // namespace gorvik
