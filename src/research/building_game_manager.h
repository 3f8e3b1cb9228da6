#pragma once

#include <string>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The real-estate page and its production.
// Not built yet.
class BuildingGameManager : public Component {
 public:
  void OfflineReward(float totalSecond);
  void GetOfflineReward(double totalSecond);
  void SetPage();
  void SetPage(int page);
  // Shows and lays out the page, centred on the newest building. GameManager::OpenBuilding decides when.
  void OpenPage();
  // Offers the first building, with the stored chew and the capacity as its price.
  void ShowFirstPopup();
  void ExitPage();
  void UpdateContetns();
  void UpdateCount();
  void BuildingMoneyCheck();
  void SetBuffTimer(const std::string& timer);
  void SetBtnTimer();
  double ReturnOneCyclePay() const;

  int nowPage = 0;
  Node* errorPopup = nullptr;
  Node* activatePopupIcon = nullptr;
};

}  // namespace gorvik
