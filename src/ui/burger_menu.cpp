/*
 * Opens and folds the side menu and decides which of its dots are lit. Start binds the buttons
 * once; after that Open and Exit both go through Show, so the nodes, the volume and the click
 * sound change together. Open registers Exit as the back action, and Exit takes it off again.
 * CallNotice works apart from this and writes the five dots anew from the attendance and the mail
 * box.
 */
#include "ui/burger_menu.h"

#include "data/data_manager.h"
#include "engine/ui.h"
#include "progression/daily_manager.h"
#include "services/database_manager.h"
#include "services/leader_board_manager.h"
#include "services/option_manager.h"
#include "services/post_manager.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

bool HasMail() {
  const DatabaseManager* server = DatabaseManager::inst;
  return server != nullptr && server->postbox.result == 1 && !server->postbox.maillist.empty();
}

}  // namespace

void BurgerMenu::Start() {
  myBtn->onClick.SetListener([this] { Open(); });
  // An entry folds the menu away before its own page opens.
  for (Button* button : {myEnableBtn, background, dailyBtn, postBtn, rankingBtn, optionBtn}) {
    // Exit empties the back stack, so it is bound ahead of the page openers added below; run after
    // them, it could wipe a back action that a page has just registered.
    button->onClick.SetListener([this] { Exit(); });
  }
  dailyBtn->onClick.AddListener([] { Hub().dailyManager->OpenPage(); });
  postBtn->onClick.AddListener([] { Hub().postManager->OnPage(); });
  rankingBtn->onClick.AddListener([] { LeaderBoardManager::inst->OnPage(); });
  optionBtn->onClick.AddListener([] { Hub().optionManager->OpenPopup(); });
}

void BurgerMenu::Open() {
  if (RefusedByTutorial()) return;
  Show(true);
  Hub().SetUIBoolean([this] { Exit(); });
}

void BurgerMenu::Exit() {
  Show(false);
  Hub().ClearBackStack();
  // The menu opens over a bottom page too, which the back key must still close.
  if (Menu().onBottomPage) Hub().SetUIBoolean([] { Menu().CloseAll(); });
}

void BurgerMenu::Show(bool open) {
  folder->SetActive(open);
  myEnableBtn->SetActive(open);
  background->SetActive(open);
  Hub().SetVolume(open);
  PlayClick();
}

void BurgerMenu::CallNotice() {
  const DailyManager& attendance = *Hub().dailyManager;
  const bool rewardWaits = attendance.ReturnDailyState();
  const bool bonusWaits = !rewardWaits && attendance.ReturnDailyADState();
  // With `playerNoAds` at 1 the bonus needs no video and counts as free to claim.
  const bool needsVideo = bonusWaits && Record().otherData.playerNoAds != 1;
  const bool freeToClaim = rewardWaits || (bonusWaits && !needsVideo);
  const bool mail = HasMail();

  dailyNotice->SetActive(freeToClaim);
  dailyAdNotice->SetActive(needsVideo);
  postNotice->SetActive(mail);
  mainNotice->SetActive(mail || freeToClaim);
  // Mail outranks the video invitation, so the menu button never wears both dots.
  mainAdNotice->SetActive(needsVideo && !mail);
}

}  // namespace gorvik
