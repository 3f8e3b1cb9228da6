#include "research/building_game_manager.h"

namespace gorvik {

// Not built yet.
void BuildingGameManager::SetPage() {}

void BuildingGameManager::SetPage(int) {}

void BuildingGameManager::OpenPage() {}

void BuildingGameManager::ShowFirstPopup() {}

void BuildingGameManager::ExitPage() {}

void BuildingGameManager::UpdateContetns() {}

void BuildingGameManager::UpdateCount() {}

void BuildingGameManager::BuildingMoneyCheck() {}

void BuildingGameManager::SetBuffTimer(const std::string&) {}

void BuildingGameManager::SetBtnTimer() {}

double BuildingGameManager::ReturnOneCyclePay() const {
  return 0;
}

void BuildingGameManager::OfflineReward(float) {}

void BuildingGameManager::GetOfflineReward(double) {}

}  // namespace gorvik
