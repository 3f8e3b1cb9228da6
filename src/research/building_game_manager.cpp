/*
 * Builds the real-estate page and controls what opens and closes on it. SetPage without arguments
 * creates the pictures, takes one pooled row per plot, binds the buttons and starts CoinCycle;
 * ExitPage later only hides the page, and production goes on. The first building is bought through
 * a popup, which BuyFirstItem replaces with the page.
 */
#include "research/building_game_manager.h"

#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "engine/bind.h"
#include "engine/ui.h"
#include "progression/buff_manager.h"
#include "research/building_block.h"
#include "research/cluster_bonus_infinite_scroll.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

namespace gorvik {

void BuildingGameManager::SetPage() {
  SetBuildings();
  for (int plot = 0; plot < BuildingBlock::kPlots; ++plot) {
    auto& bar = BIND_NEXT(*this, contents, PoolManager::inst->GetPoolItem<ContentsBar>(kRowPoolKey));
    bar.node().SetParent(*contentsParent);
    bar.SetActive(true);
  }
  // Needs the rows made by the loop above, since it returns early without them.
  UpdateContetns();
  SwipeBuildingButtonSet();
  BindButtons();
  if (!Hub().buffManager->onBuildingBoost) ShowBoostOff();
  BuildingMoneyCheck();
  UpdateMission();
  StartSequence(CoinCycle());
}

void BuildingGameManager::BindButtons() {
  closeBtn->onClick.SetListener([this] { ExitPage(); });
  firstBtn->onClick.SetListener([this] { BuyFirstItem(); });
  getButton->onClick.SetListener([this] { Collect(); });
  canMenuLeftBtn->onClick.SetListener([this] { SwipeBuildingPage(Sign::left); });
  canMenuRightBtn->onClick.SetListener([this] { SwipeBuildingPage(Sign::right); });
  view->onWheel.SetListener([this] { ZoomByWheel(); });
  bonusBtn->onClick.SetListener([this] { OnBonusPage(); });
  bonusCloseBtn->onClick.SetListener([this] { CloseBonusPage(); });
  // OnBonusPage and CloseBonusPage make no click sound of their own, unlike ExitPage and the buff
  // popup's methods, so it is added here as a second listener.
  for (Button* button : {canMenuLeftBtn, canMenuRightBtn, bonusBtn, bonusCloseBtn})
    button->onClick.AddListener(PlayClick);
  feverBuffBtn->onClick.SetListener([this] { OnBuffPage(); });
  feverBuffPopupCloseBtn->onClick.SetListener([this] { ExitBuffPage(); });
  rewardVideoBtn->onClick.SetListener(
      [] { Hub().RewardEvent([] { Hub().buffManager->AddBoosterTimer(); }, "부동산_생산속도_2배"); });
}

void BuildingGameManager::SetPage(int page) {
  // Until the rows exist there is nothing to fill. Orders in the table count from 1, the rows from
  // 0.
  if (contents.empty()) return;
  for (const auto& [order, building] : Data().building.clusterSet.at(page)) {
    contents.at(order - 1)->UpdateBar(building);
  }
}

// Not all rows fit, so the list starts at the first that can still grow.
void BuildingGameManager::ScrollToWork() {
  // Centring needs the rows' final positions, so the layout is rebuilt before the search. If every
  // building is at its top level, the list stays where it is.
  contentsParent->Get<LayoutGroup>().Rebuild();
  for (const auto& [order, building] : Data().building.clusterSet.at(nowPage)) {
    if (!IsAtTopLevel(building)) return list->CenterOn(contents.at(order - 1)->node());
  }
}

void BuildingGameManager::OpenPage() {
  thisPage->SetActive(true);
  onScroll = true;
  SwipeBuildingButtonSet();
  UpdateContetns();
  ScrollToWork();
  SetPositionTheme();
  // The view turns to the building unlocked last, so at least one must be owned before the page
  // opens this way.
  SetViewPivot(Record().unlocked_Building.back());
}

void BuildingGameManager::ShowFirstPopup() {
  firstPopup->SetActive(true);
  UpdateCount();
}

void BuildingGameManager::ExitPage() {
  PlayClick();
  onScroll = false;
  thisPage->SetActive(false);
  Hub().PopBackStack();
}

void BuildingGameManager::BuyFirstItem() {
  const Building& first = Data().building.listbuildingRow.front();
  Hub().SetUIBoolean([this] { ExitPage(); });
  firstPopup->SetActive(false);
  thisPage->SetActive(true);
  Record().unlocked_RealEstate = 1;
  Record().unlocked_Building.push_back(first.id);
  SwipeBuildingButtonSet();
  AddNewBuilding(first);
}

void BuildingGameManager::OnBonusPage() {
  // Stops the view behind from following the fingers until CloseBonusPage turns it on again.
  onScroll = false;
  bonusPage->SetActive(true);
  Hub().clusterBonusInfiniteScroll->OpenSetting();
  Hub().SetUIBoolean([this] { CloseBonusPage(); });
}

void BuildingGameManager::CloseBonusPage() {
  onScroll = true;
  Hub().PopBackStack();
  bonusPage->SetActive(false);
}

}  // namespace gorvik
