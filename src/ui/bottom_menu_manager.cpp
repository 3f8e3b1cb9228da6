#include "ui/bottom_menu_manager.h"

namespace gorvik {

// Not built yet.
void BottomMenuManager::OnStart() {}

void BottomMenuManager::SetPage(int) {}

void BottomMenuManager::OpenBottomPage(int) {}

void BottomMenuManager::CloseAll() {}

void BottomMenuManager::CloseAllBottomMenu() {}

void BottomMenuManager::UpdateAllContent(bool) {}

void BottomMenuManager::UpdateContent() {}

void BottomMenuManager::RefreshList(int) {}

void BottomMenuManager::NoticeCheck() {}

void BottomMenuManager::WeightCheck() {}

void BottomMenuManager::SetSellPriceNotice() {}

void BottomMenuManager::ResetScrollRect() {}

void BottomMenuManager::ResetAllBtnStopper() {}

void BottomMenuManager::SetBottomUI(bool) {}

void BottomMenuManager::SetTrashPage(int) {}

void BottomMenuManager::SetCanPage(int) {}

void BottomMenuManager::SetChallengeBtn() {}

void BottomMenuManager::BinChallengeCoolTimer() {}

void BottomMenuManager::SetGuardian() {}

void BottomMenuManager::SetGuardianAnimation(GuardianAnimType) {}

}  // namespace gorvik
