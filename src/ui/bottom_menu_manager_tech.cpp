/*
 * Opens and closes the tech hub, binds its buttons and keeps its dots. ShowTechPage does the
 * switching for both directions, and the menu's own pages call it with false when they open.
 * Opening the hub parks those pages and registers CloseAll for the back key; closing it clears
 * that registration again.
 */
#include "data/data_manager.h"
#include "engine/ui.h"
#include "events/metal_collect_manager.h"
#include "research/encyclopedia_manager.h"
#include "research/tech_tree_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/bottom_menu_button.h"
#include "ui/bottom_menu_page.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kMetalCollectMission = 12;

}  // namespace

void BottomMenuManager::BindTechPage() {
  techBottomBtn->myBtn->onClick.SetListener([this] {
    if (AcceptTap()) OpenTechPage();
  });
  techBottomBtn->enableSign->onClick.SetListener([this] {
    // The tutorial is asked first, so a tap that it refuses does not start the debounce of
    // AcceptTap.
    if (!Hub().tutorialManager->enableBtnCloser && AcceptTap()) CloseTechPage();
  });
  techPage->closeButton->onClick.SetListener([this] { CloseTechPage(); });

  realEstateBtn->onClick.SetListener([] { Hub().OpenBuilding(); });
  collectionBtn->onClick.SetListener([] { Hub().encyclopediaManager->OpenPage(); });
  researchBtn->onClick.SetListener([] { Hub().techTreeManager->OnPage(); });
  metalCollectBtn->onClick.SetListener([] { Hub().metalCollectManager->OnPage(); });
}

void BottomMenuManager::ShowTechPage(bool shown) {
  if (shown) {
    // The locks are worked out on each opening, so a theme unlocked while the hub was closed
    // counts the next time.
    realEstateLock.Show(!Hub().ReturnBuildingUnlocked(), WorldNeeded(GameManager::kThemesForRealEstate));
    collectionLock.Show(!EncyclopediaManager::ReturnUnlocked(),
                        WorldNeeded(EncyclopediaManager::kThemesNeeded));
  }
  techPage->SetActive(shown);
  techEnableBtn->SetActive(shown);
  topInfoTab->SetActive(!shown);
  Hub().SetVolume(shown);
}

void BottomMenuManager::OpenTechPage() {
  ShowTechPage(true);
  CloseAllBottomMenu();
  PlayClick();
  Hub().SetUIBoolean([this] { CloseAll(); });
  Hub().tutorialManager->UnSetQuestFinger();
}

void BottomMenuManager::CloseTechPage() {
  GameManager& hub = Hub();
  hub.tutorialManager->bonusText->SetActive(true);
  ShowTechPage(false);
  PlayClick();
  hub.ClearBackStack();
  // Opening the hub took the quest finger away. It comes back only if the player leaves during
  // this mission with tutorialCnt above 0.
  if (hub.onTutorial && Record().nowMission == kMetalCollectMission && Record().tutorialCnt > 0) {
    hub.tutorialManager->SetQuestFinger();
  }
}

void BottomMenuManager::SetTechNotice(TechEntry entry, bool lit) {
  switch (entry) {
    case TechEntry::RealEstate: techBottomBtn->onCluster = lit; break;
    case TechEntry::Collection: techBottomBtn->onEncy = lit; break;
    case TechEntry::Research: techBottomBtn->onTech = lit; break;
  }
  techBottomBtn->SetNotice();
  // The enum value is the index of the dot, so the order RealEstate, Collection, Research must
  // match the order of the page's items.
  techPage->SetItem(static_cast<int>(entry), lit);
}

}  // namespace gorvik
