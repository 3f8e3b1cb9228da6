/*
 * Opens and closes the metal-collect page, its rules popup and its offers, and switches the
 * board's magnet mode. SetGame must run before the page is used, since it binds the buttons and
 * fills the board. OnPage and ShowPopup each register a closing action with the hub, and the
 * matching close method takes it off the back stack, except when ExitPage runs in the hub's
 * tutorial.
 */
#include "events/metal_collect_manager.h"

#include "core/bonus_record_checker.h"
#include "data/data_manager.h"
#include "engine/ui.h"
#include "events/metal_collect/collect_game_board.h"
#include "research/tech_tree_manager.h"
#include "services/firebase_manager.h"
#include "services/reward_video_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/guardian_view.h"
#include "ui/menu_support.h"

namespace gorvik {

void MetalCollectManager::SetGame() {
  exitBtn->onClick.SetListener([this] {
    // The flag is read at each tap, so the tutorial can lock and unlock the buttons after they are
    // bound.
    if (!onTutorial) ExitPage();
  });
  buyPageOpenBtn->onClick.SetListener([this] {
    if (!onTutorial) OpenOffers();
  });
  infoBtn->onClick.SetListener([this] {
    if (!onTutorial) OnPopup();
  });
  popupCloseBtn->onClick.SetListener([this] { ClosePopup(); });
  magnetOpenBtn->onClick.SetListener([this] {
    // OpenOffers plays the click itself, so this branch returns before the one below.
    if (Record().magnet <= 0) return OpenOffers();
    PlayClick();
    board->MagnetModeOn(false);
  });
  magnetCancleBtn->onClick.SetListener([this] {
    PlayClick();
    board->MagnetModeOff();
  });
  board->SetNewField(row, col);
}

void MetalCollectManager::OnPage() {
  onPlay = true;
  page->SetActive(true);
  Hub().SetPlayerTong();
  SetUIs(false);
  PlayClick();
  Hub().SetUIBoolean([this] { ExitPage(); });
  FirebaseManager::EventLog("reaearch", "id", "고철수집");
  guardian->SetGuardian();
}

void MetalCollectManager::ExitPage() {
  GameManager& hub = Hub();
  onPlay = false;
  hub.techTreeManager->UpdateTechTrees();
  hub.backBtnLock = false;
  SetUIs(true);
  // The lines go back to the pool before the page is hidden, as the release that would end the
  // chain may not arrive afterwards. A break already under way has left slots_ and is not
  // affected.
  board->DropChain();
  page->SetActive(false);
  PlayClick();
  // This is the hub's flag, not the page's own onTutorial. In that case the tech page is closed as
  // well and the back stack is left alone.
  if (hub.onTutorial) {
    Menu().CloseTechPage();
    Menu().onBottomPage = false;
  } else {
    hub.PopBackStack();
  }
}

void MetalCollectManager::OnPopup() {
  // Battery save mode stops only the player's tap; a direct call to ShowPopup still opens the
  // rules.
  if (Hub().onBatterySaveMode) return;
  PlayClick();
  ShowPopup();
}

void MetalCollectManager::ShowPopup() {
  popup->SetActive(true);
  Hub().SetUIBoolean([this] { ClosePopup(); });
}

void MetalCollectManager::ClosePopup() {
  popup->SetActive(false);
  PlayClick();
  // Matches the SetUIBoolean call in ShowPopup, so each opening needs exactly one closing.
  Hub().PopBackStack();
  if (Hub().onTutorial) Hub().tutorialManager->CallCollectClosePopup();
}

void MetalCollectManager::OpenOffers() const {
  PlayClick();
  Hub().metalCollectVideoManager->OpenPage();
}

void MetalCollectManager::SetUIs(bool state) const {
  // Hiding by alpha leaves the bonus record active.
  Hub().bonusRecord->myAlpha->alpha = state ? 1 : 0;
}

}  // namespace gorvik
