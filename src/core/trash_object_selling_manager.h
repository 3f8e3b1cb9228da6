#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "engine/signal.h"

namespace gorvik {

// The model of one vehicle. It drives by whenever it is switched on.
class VehicleObejct : public Component {
 public:
  int id = 0;
};

// Asks whether to sell a load that the vehicles cannot carry whole. Its first child is the panel.
class OverWeightPopUp : public Component {
 public:
  void SetText();
  void Hide() { node().child(0).SetActive(false); }

  Text* document = nullptr;
};

// Sells the load of the bin in use: the vehicle arrives, takes it, and leaves.
class TrashObjectSellingManager : public Component {
 public:
  static constexpr float kArrivalSeconds = 0.5f;
  static constexpr float kDepartureSeconds = 1;

  // A manual sale of more than the vehicles carry asks first, while a larger vehicle can still be bought.
  void SellingTrash(bool manual);
  // The popup's answers: sell all the same, or (with false) keep the load and give up the bin change that
  // asked.
  void SellingTrashBin();
  void SetOnPopupBoolean(bool state);

  // The model of the newest vehicle, or null.
  Node* ReturnVehicle() const;

  bool nowSelling = false;
  // The popup is waiting for the player, or for its sale to end.
  bool onPopup = false;
  // The next sale also clears away whatever is not part of the load.
  bool allCleanSign = false;

  OverWeightPopUp* popUp = nullptr;
  std::vector<VehicleObejct*> vehicles;
  // Raised while the sold items still lie in the bin, for the scene to show them being loaded.
  Signal onLoading;

 private:
  Sequence Sale(bool fromPopup);
  void SetVehicle();
  void Pay(bool fromPopup);
  void AddEXP(double exp);
  void ShowExcess(double weight);
  void ReturnEnableTrashs();

  SequenceHandle noticeTimer_;
};

}  // namespace gorvik
