/*
 * Draws one vehicle row and carries out its purchase. Vehicles open in table order: UpdateBar
 * shows an owned row as equipped, offers the unlock button on a row whose predecessor is owned,
 * and covers the rest. A tap runs Buy, which takes the price, records the index and only then
 * redraws the head text and the list from the changed record.
 */
#include "core/trash_can.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/ui.h"
#include "services/firebase_manager.h"
#include "ui/clips.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

// Index 0 counts as owned without an entry in the record.
bool VehicleUnlockCheck(int index) {
  return index == 0 || Contains(Record().unlocked_Vehicle, index);
}

bool IsBinFull() {
  const TrashCan* bin = Hub().nowUsedTrashCan;
  return bin != nullptr && bin->totalWeight >= Record().ReturnMaximumSellingWeight();
}

void Buy(const ContentsBar& bar, const Vehicles::Vehicle& vehicle, int index) {
  GameManager& hub = Hub();
  // Ownership and money are tested again at the tap, because they may have changed since the row
  // was drawn.
  if (VehicleUnlockCheck(index) || !hub.ReturnPlayerMoneyCheck(vehicle.vehicle_open_price, false)) return;
  hub.RemovePlayerMoney(vehicle.vehicle_open_price);
  Record().unlocked_Vehicle.push_back(index);
  Data().SetPlayerStatus();
  Menu().SetVehicleHeadText();
  Menu().RefreshList(BottomMenuManager::kVehiclePage);
  FirebaseManager::EventLog("vehicle", "id", vehicle.id);
  hub.PopSound(clip::kUpgrade);
  bar.Flash();
}

}  // namespace

void ContentsBar::UpdateBar(const Vehicles::Vehicle& vehicle) {
  const int index = Data().vehicle.ReturnIndex(vehicle.id);
  const bool owned = VehicleUnlockCheck(index);
  // For index 0 `owned` is already true, so index -1 is not looked up.
  const bool isNext = !owned && VehicleUnlockCheck(index - 1);
  const bool canBuy = isNext && Hub().ReturnPlayerMoneyCheck(vehicle.vehicle_open_price, false);

  id = vehicle.id;
  _name->SetText(Tr(vehicle.vehicle_name));
  nowOption->SetText("+ <color=#85D200>" + Currency::ConvertToWeight(vehicle.vehicle_weight) + "</color>");
  ShowIcon(vehicle.img_name, owned || isNext, vehicle.icon_expansion_rate);
  closePanel->SetActive(!owned && !isNext);
  equippedMark->SetActive(owned);
  unlockBtn->SetActive(isNext);
  noticeIcon->SetActive(canBuy);
  ShowUnlockPrice(vehicle.vehicle_open_price);
  // The listener keeps a reference, so the table row must outlive the binding.
  unlockBtn->onClick.SetListener([this, &vehicle, index] { Buy(*this, vehicle, index); });
  if (canBuy && IsBinFull()) Menu().SetNotice(BottomMenuManager::kVehiclePage);
}

}  // namespace gorvik
