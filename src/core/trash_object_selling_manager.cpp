/*
 * Sells the load of the bin in use: a vehicle arrives, the load is paid for and returned to the
 * pool, and the vehicle leaves. SellingTrash may raise the overweight popup instead, while
 * SellingTrashBin skips that check; both run the coroutine Sale. nowSelling keeps sales from
 * overlapping, and onPopup says that the popup awaits its answer. A change of bin reads both
 * flags, and one held by the popup is resumed at the end of Sale or cancelled through
 * SetOnPopupBoolean.
 */
#include "core/trash_object_selling_manager.h"

#include <cmath>
#include <utility>

#include "core/bonus_record_checker.h"
#include "core/game_manager.h"
#include "core/money_effect.h"
#include "core/object_drop_controller.h"
#include "core/reward_effects.h"
#include "core/trash_can.h"
#include "core/trash_can_changer.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "events/snake_game.h"
#include "events/suika_game_manager.h"
#include "progression/buff_manager.h"
#include "progression/daily_quest_manager.h"
#include "progression/mission_manager.h"
#include "progression/offline_reward_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kLeftBehindText = 310007;
constexpr int kTooHeavyText = 310010;
constexpr double kNoticeSeconds = 3;
constexpr const char* kSaleQuests[] = {"102", "202"};

bool CanBuyLargerVehicle() {
  // False once every vehicle in the table is unlocked. A manual sale then goes ahead without the
  // popup, however heavy the load.
  return Count(Record().unlocked_Vehicle) < Count(Data().vehicle.listvehicleRow);
}

void RecordWeightSold(double weight) {
  Player& record = Record();
  record.checkWeight = weight;
  record.accumulatedWeight += weight;
  record.accumulatedWeightCheck += weight;
  Hub().missionManager->SetComment(record.nowMission);
}

}  // namespace

void OverWeightPopUp::SetText() {
  document->SetText(Tr(kTooHeavyText, Currency::ConvertToWeight(Record().ReturnMaximumSellingWeight())));
  node().child(0).SetActive(true);
}

void TrashObjectSellingManager::SellingTrash(bool manual) {
  TrashCan& can = *Hub().nowUsedTrashCan;
  can.UpdataTrashCan();
  if (nowSelling || can.trashs.empty()) return;
  // A load of exactly the maximum asks too: with a limit of 500, 500 raises the popup and 499
  // sells. An automatic sale does not ask.
  if (manual && can.EffectiveWeight() >= Record().ReturnMaximumSellingWeight() && CanBuyLargerVehicle()) {
    popUp->SetText();
    onPopup = true;
    return;
  }
  StartSequence(Sale(false));
}

void TrashObjectSellingManager::SellingTrashBin() {
  Hub().nowUsedTrashCan->UpdataTrashCan();
  if (!nowSelling) StartSequence(Sale(true));
}

void TrashObjectSellingManager::SetOnPopupBoolean(bool state) {
  onPopup = state;
  Hub().trashCanChanger->CancelHeldChange();
}

Node* TrashObjectSellingManager::ReturnVehicle() const {
  // The picture's name is a number that doubles as the vehicle's id. If no vehicle has it, the
  // result is null and SetVehicle shows nothing.
  const int model = ParseInt(NearestRow(Data().vehicle.listvehicleRow, Record().ReturnVehicle()).img_name);
  for (const VehicleObejct* vehicle : vehicles) {
    if (vehicle->id == model) return &vehicle->node();
  }
  return nullptr;
}

void TrashObjectSellingManager::SetVehicle() {
  if (Node* vehicle = ReturnVehicle()) vehicle->SetActive(true);
}

Sequence TrashObjectSellingManager::Sale(bool fromPopup) {
  GameManager& hub = Hub();
  nowSelling = true;
  popUp->Hide();
  SetVehicle();
  hub.bottomMenuManager->SetGuardianAnimation(GuardianAnimType::sell);
  const double weightAtStart = hub.nowUsedTrashCan->EffectiveWeight();
  RecordWeightSold(hub.nowUsedTrashCan->CarriedWeight());
  co_await Wait(kArrivalSeconds);

  // The notice and the payment read the load, so both must come before ReturnEnableTrashs empties
  // the bin.
  ShowExcess(fromPopup ? weightAtStart : hub.nowUsedTrashCan->EffectiveWeight());
  Pay(fromPopup);
  ReturnEnableTrashs();
  co_await Wait(kDepartureSeconds);

  // All of them, since a new vehicle may have been bought meanwhile.
  for (const VehicleObejct* vehicle : vehicles) vehicle->SetActive(false);
  // During a change of bin the drop stays stopped, and LetTrashFall starts it again.
  if (!hub.trashCanChanger->onNow) hub.objectDrop->DropStart();
  nowSelling = false;
  // An automatic sale takes the popup away too, so it answers it as well as the button does.
  if (std::exchange(onPopup, false)) hub.trashCanChanger->ResumeHeldChange();
}

void TrashObjectSellingManager::ShowExcess(double weight) {
  GameManager& hub = Hub();
  const double excess = weight - Record().ReturnMaximumSellingWeight();
  if (excess <= 0 || hub.snakeGameManager->onPlay) return;
  hub.overWeightText->SetText(Tr(kLeftBehindText, Currency::ConvertToWeight(excess)));
  hub.overWeightPopup->SetActive(true);
  // Otherwise the timer of an earlier notice would hide this one too soon.
  noticeTimer_.Stop();
  noticeTimer_ = After(kNoticeSeconds, [&hub] { hub.overWeightPopup->SetActive(false); });
}

void TrashObjectSellingManager::Pay(bool fromPopup) {
  GameManager& hub = Hub();
  hub.PopSound(clip::kSale);
  hub.bonusRecord->myAnim->SetBool("show", false);
  for (const char* quest : kSaleQuests) hub.dailyQuestManager->CheckQuest(quest, 1);

  const double price = hub.nowUsedTrashCan->ReturnTotalSellingPriceMaximum();
  const double withBonus = price * hub.ReturnBonusCoin();
  const double boost = hub.buffManager->ReturnBuff(slot::kCoins);
  // The two kinds of sale round at different steps. With a price of 10.2, a bonus of 1.5 and a
  // boost of 2, a popup sale counts 30.6 and gives 31 EXP, while the other counts 31 and gives 16
  // * 2 = 32.
  const double counted = fromPopup ? withBonus * boost : std::ceil(withBonus * boost);
  AddEXP(fromPopup ? std::ceil(counted) : std::ceil(withBonus) * boost);
  hub.missionManager->SetSellPrice(counted);
  // The coins fly whole, and the wallet adds the bonuses when they land: the amount says what the counter
  // gains.
  const double coins = std::ceil(price);
  MoneyEffect::Show(MoneyEffect::kCoins, fromPopup ? *hub.coinEffectParent : *hub.sellingEffectParent,
                    hub.ReturnCoinsWithBonus(coins));
  hub.coinEffect->OnEffect(coins);
  hub.offlineRewardManager->SetAverageIncome(std::ceil(price));
}

void TrashObjectSellingManager::AddEXP(double exp) {
  Hub().expEffect->OnEffect(exp);
}

void TrashObjectSellingManager::ReturnEnableTrashs() {
  GameManager& hub = Hub();
  onLoading.Invoke();
  hub.nowUsedTrashCan->ReturnAllMyTrash();
  // The flag is used up here, so it widens the clearing beyond the fill zone for this sale alone.
  if (std::exchange(allCleanSign, false)) hub.objectDrop->ResetEnableTrashs();
  if (!hub.suikaGameManager->onPlay) hub.nowUsedTrashCan->myShake->SetTrigger("sell");
}

}  // namespace gorvik
