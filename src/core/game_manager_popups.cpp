/*
 * Routes the back key and shows or hides the game's pages and notices. A page that opens pushes
 * its closing action with SetUIBoolean, and OnBackKey runs the newest action, which has to take
 * itself off the stack. Popups in shownPopups that own no such action are asked before the stack
 * is. A running challenge sits behind a lock instead, which the give-up page trades for a stack
 * entry and takes back when it closes.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "events/book_stack_game_manager.h"
#include "events/challenge_mode_manager.h"
#include "platform/platform.h"
#include "progression/level_up_reward.h"
#include "research/building_game_manager.h"
#include "research/cluster_bonus_infinite_scroll.h"
#include "services/firebase_manager.h"
#include "services/option_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/back_key_answer.h"
#include "ui/bottom_menu_manager.h"
#include "ui/clips.h"
#include "ui/info_manager.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

constexpr double kNoticeSeconds = 1;
constexpr double kGuideSeconds = 3;
constexpr int kLinkNotOpenedText = 2813001;

// The timer holds the node by reference, so the node has to outlive the delay.
void ShowFor(double seconds, Node& node) {
  node.SetActive(true);
  Hub().After(seconds, [&node] { node.SetActive(false); });
}

}  // namespace

void GameManager::OnBackKey() {
  // The override is copied before it is called, so it may clear or replace backKeyOverride while
  // it runs.
  if (const Action instead = backKeyOverride) return instead();
  // Whatever waits behind the loading cover counts on its page being there afterwards.
  if (btnLock || onTutorial || bottomMenuManager->cooltime || loading->activeSelf()) return;
  // The search runs from the end of the list, so of two popups that are showing the one added
  // later is found.
  const auto showing = std::ranges::find_if(shownPopups.rbegin(), shownPopups.rend(),
                                            [](const BackKeyAnswer* popup) { return popup->IsShowing(); });
  // A popup that has put nothing on the stack answers for itself, since the top action is the page beneath.
  if (showing != shownPopups.rend() && (*showing)->OwnsNoBackAction()) return (*showing)->Answer();
  // Under the lock the stack is left alone. A press offers to give up when challengeBtn is set,
  // and does nothing otherwise.
  if (backBtnLock) {
    if (challengeBtn) OpenGiveUpPage();
  } else if (uiStack.empty()) {
    // With nothing left to close, the press asks whether to leave the game. The question has its
    // own entry on the stack, so a second press closes it.
    gameClosePopup->SetActive(true);
    SetUIBoolean([this] { GameCloseClose(); });
  } else {
    // A copy, because the action pops itself while it runs.
    const Action close = uiStack.back();
    close();
  }
}

void GameManager::SetUIBoolean(Action closeAction) {
  // The first push of a frame notes the depth beneath it, and later pushes in that frame leave the
  // note alone. With two pages open and two more pushed in one frame, depthBeforePushes_ stays 2
  // while the stack holds 4.
  if (const long frame = Input::current().frame(); frame != pushFrame_) {
    pushFrame_ = frame;
    depthBeforePushes_ = uiStack.size();
  }
  uiStack.push_back(std::move(closeAction));
}

std::size_t GameManager::StackDepthBeforeThisFrame() const {
  if (Input::current().frame() != pushFrame_) return uiStack.size();
  // Actions may also have been popped in this frame. If 2 was noted, one was pushed and two were
  // popped, the stack holds 1, and 1 is the answer.
  return std::min(depthBeforePushes_, uiStack.size());
}

void GameManager::PopBackStack() {
  if (!uiStack.empty()) uiStack.pop_back();
}

void GameManager::GameCloseClose() {
  gameClosePopup->SetActive(false);
  ClearBackStack();
}

void GameManager::OpenGiveUpPage() {
  // With the lock off, the next back press reaches the stack and runs CloseChallengeClosePopup.
  // The timer and the falling trash stop until then, so the challenge stands still while the
  // player decides.
  backBtnLock = false;
  challengeBtn = false;
  SetUIBoolean([this] { CloseChallengeClosePopup(); });
  challengeMode->giveupPage->SetActive(true);
  challengeMode->onTimer = false;
  objectDrop->DropStop();
}

void GameManager::CloseChallengeClosePopup() {
  // Its own entry goes first, since this can run from the stack or from elsewhere. Then the lock
  // returns, and back offers the give-up page again.
  PopBackStack();
  backBtnLock = true;
  challengeBtn = true;
  challengeMode->giveupPage->SetActive(false);
  // Before the first item falls there is nothing to resume.
  if (!challengeMode->onMission) return;
  challengeMode->onTimer = true;
  objectDrop->DropStart();
}

void GameManager::ErrorPopup(const std::string& text) {
  // The message is dropped, not kept for later, while the book game is being played.
  if (bookGameManager->onPlay) return;
  dataCallErrorText->SetText(text);
  ShowFor(kNoticeSeconds, *dataCallErrorPopup);
}

void GameManager::CallPopup(const std::string& text) {
  normalPopupText->SetText(text);
  normalPopup->SetActive(true);
}

void GameManager::SetLoading(bool state) {
  loading->SetActive(state);
}

void GameManager::Fade() {
  // Half a second to black, one second held and half a second back: about two seconds in all.
  tween::Fade(*blackPage, 1, 0.5f).OnComplete([this] { tween::Fade(*blackPage, 0, 0.5f).SetDelay(1); });
}

void GameManager::SetVolume(bool down) {
  BGMManager::instance->SetDownType(down);
  SoundManager::instance->SetDownType(down);
  optionManager->SetSound();
}

void GameManager::PopSound(int id) {
  SoundManager::instance->PlaySoundEffect(id);
}

void GameManager::SetGuidePoint(const Node& point) {
  guidePoint->SetPosition(point.position());
  ShowFor(kGuideSeconds, *guidePoint);
}

void GameManager::CloseGuidePoint() {
  guidePoint->SetActive(false);
}

void GameManager::OpenInfoPage() {
  PopSound(clip::kClick);
  // This leaves before anything is pushed, so a refused page adds no entry to the back stack.
  if (onTutorial) return tutorialManager->lockedPopup->SetActive(true);
  InfoManager& info = *bottomMenuManager->info;
  info.SetStatus();
  levelUpReward->SetRewardBtn();
  info.SetActive(true);
  SetUIBoolean([&info] { info.ExitPage(); });
  SetVolume(true);
}

bool GameManager::ReturnBuildingUnlocked() const {
  const Player& player = Record();
  return !player.unlocked_Building.empty() || Count(player.unlocked_Theme) >= kThemesForRealEstate ||
         buildingTESTMODE;
}

void GameManager::OpenBuilding() {
  PopSound(clip::kClick);
  if (!ReturnBuildingUnlocked()) return ShowFor(kNoticeSeconds, *buildingGameManager->errorPopup);
  clusterBonusInfiniteScroll->CheckNotice();
  // Without a first building the introduction is shown in place of the page, and no closing action
  // is pushed here.
  if (Record().unlocked_Building.empty()) return buildingGameManager->ShowFirstPopup();
  SetUIBoolean([this] { buildingGameManager->ExitPage(); });
  FirebaseManager::EventLog("reaearch", "id", "부동산");
  buildingGameManager->OpenPage();
  SetPlayerGum();
}

void GameManager::OpenOutsideLink(const std::string& url, const std::string& address) {
  // So that the player can go there by hand.
  Platform::current().device.OpenLink(url,
                                      Guard([this, address] { CallPopup(Tr(kLinkNotOpenedText, address)); }));
}

void GameManager::OpenStore() {
  const std::string url =
      Platform::current().settings.Link("store") + "/store/apps/details?id=com.brintova.gorvik";
  // The address is passed twice: once to be opened, and once as the text that the popup shows if
  // the device cannot open it.
  OpenOutsideLink(url, url);
}

void GameManager::QuitGame() {
  Engine::current().RequestQuit();
}

}  // namespace gorvik
