/*
 * Draws a building's row and sells the building and its levels. Buildings are bought in order: one
 * is offered when the one before it is owned, and until then it stays locked. Both purchases check
 * the balance with ReturnPlayerBoneCheck and pay through RemovePlayerGum. The actions repeat the
 * row's conditions, since the state may have changed after the row was drawn.
 */
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/ui.h"
#include "research/building_game_manager.h"
#include "research/cluster_bonus_infinite_scroll.h"
#include "ui/clips.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kPerMinuteText = 490005;

double UpgradePrice(const Building& building) {
  // Reads the current level from the record, so the result changes as soon as the level does.
  return Hub().ReturnUpgradeData(building.initial_upgrade_chew, building.multiplier_upgrade_chew,
                                 LevelOf(building), building.max_level);
}

std::string PayText(const Building& building, bool next) {
  return Tr(kPerMinuteText, Currency::ToCurrencyString(ReturnChew(building, next)));
}

void Take(const Building& building) {
  BuildingGameManager& estate = *Hub().buildingGameManager;
  if (IsOwned(building) || !IsPreviousOwned(building) || estate.buildingCheck) return;
  if (!Hub().ReturnPlayerBoneCheck(building.price)) return;
  Hub().RemovePlayerGum(building.price);
  // Ownership is recorded by id here, unlike bins and trash, which are recorded by index.
  Record().unlocked_Building.push_back(building.id);
  estate.AddNewBuilding(building);
}

bool BuyLevel(const ContentsBar& bar, const Building& building) {
  // Taken before the level rises; worked out afterwards, it would be the price of the level after
  // this one.
  const double price = UpgradePrice(building);
  if (IsAtTopLevel(building) || !Hub().ReturnPlayerBoneCheck(price)) return false;
  Hub().PopSound(clip::kUpgrade);
  // Raised before the payment, so that the redraw it causes already shows the new level and price.
  ++LevelOf(building);
  // Paying redraws the rows.
  Hub().RemovePlayerGum(price);
  bar.Flash();
  Hub().clusterBonusInfiniteScroll->CheckNotice();
  return true;
}

}  // namespace

void ContentsBar::UpdateBar(const Building& building) {
  const bool owned = IsOwned(building);
  const bool atMaximum = IsAtTopLevel(building);
  const bool next = !owned && IsPreviousOwned(building);
  id = building.id;
  _name->SetText(Tr(building.building_name));
  ShowIcon("Icon_" + building.img_name, owned);
  ShowLevel(LevelOf(building) + 1, atMaximum);
  nowOption->SetText(PayText(building, false));
  upgradeOption->SetText(PayText(building, true));

  const double upgradePrice = UpgradePrice(building);
  // These are set for an owned building; ShowOwned further down hides both again if it is not
  // owned, so it has to come later.
  maxLevel->SetActive(atMaximum);
  upgradeBtn->SetActive(!atMaximum);
  buyPrice_Activity->SetText(Currency::ToPriceString(upgradePrice));
  unActivePanel->SetActive(!Hub().ReturnPlayerBoneCheck(upgradePrice));
  BindRepeatable(*upgradeBtn, [this, &building] { return BuyLevel(*this, building); });

  ShowOwned(owned);
  unlockBtn->SetActive(next);
  // Owned, next and locked exclude one another: the lock shows only when neither of the others
  // holds.
  questOpenPanel->SetActive(!owned && !next);
  buyPrice_Locked->SetText(Currency::ToPriceString(building.price));
  unActiveBuy->SetActive(!Hub().ReturnPlayerBoneCheck(building.price));
  unlockBtn->onClick.SetListener([&building] { Take(building); });
}

}  // namespace gorvik
