/*
 * Picks the next bin to win, draws the challenge button from it, and decides whether a challenge
 * may start. Both the button and a bin's row end in StartChallenge, whose refusals come before any
 * change to the menu. After a challenge a sequence runs the rest, and nowChallengeCooldown is what
 * StartChallenge and the button's dot read meanwhile.
 */
#include "core/trash_can_changer.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/engine.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "events/challenge_mode_manager.h"
#include "progression/fever_manager.h"
#include "ui/bottom_menu_page.h"
#include "ui/challenge_button.h"
#include "ui/infinite_scroll.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kLevelNeededText = 320001;
constexpr int kAllWonText = 290010;
constexpr int kNoMoreBinsText = 290011;
constexpr double kRestSeconds = 60;

// The bin to win next, or null when the released themes hold no more. Each has ten but the first.
const Bins::Bin* NextBin() {
  const std::vector<int>& unlocked = Record().unlocked_Bin;
  // Two released themes hold 2 * 10 - 7 = 13 bins, so with 13 won there is no next one, even if
  // the table has further rows.
  if (Count(unlocked) >= Count(Data().theme.listthemeRow) * 10 - 7) return nullptr;
  // unlocked_Bin holds table indexes, and its last entry must be the newest: after 0, 1, 2 the
  // next is row 3.
  const int index = unlocked.empty() ? 0 : unlocked.back() + 1;
  return index < Count(Data().bin.listbinRow) ? &Data().bin.listbinRow[index] : nullptr;
}

}  // namespace

void BottomMenuManager::SetChallengeBtn() {
  const Bins::Bin* next = NextBin();
  const bool ready = next != nullptr && Record().level >= next->required_level && !Hub().onTutorial;
  // The lock also shows when every bin is won or the tutorial runs; only a missing level adds the
  // level label.
  challengeBtn->locked->SetActive(!ready);
  const bool levelShort = next != nullptr && Record().level < next->required_level;
  challengeBtn->lockedLevel->SetActive(levelShort);
  if (levelShort) challengeBtn->lockedLevel->SetText(Format("Lv. {0}", next->required_level));
  challengeBtn->notice->SetActive(ready && !nowChallengeCooldown);
  challengeBtn->myText->SetText(Tr(next != nullptr ? kChallengeText : kAllWonText));
  if (const Bins::Bin* inUse = Data().bin.ReturnToId(TrashCanChanger::ReturnBinOnField())) {
    DataManager::LoadSpriteAsync(inUse->img_name + "_icon", *challengeBtn->myImg);
  }
}

void BottomMenuManager::OnChallengeTapped() {
  if (const Bins::Bin* next = NextBin()) {
    StartChallenge(next->id);
  } else {
    Hub().ErrorPopup(Tr(kNoMoreBinsText));
    PlayClick();
  }
}

void BottomMenuManager::StartChallenge(int binId) {
  GameManager& hub = Hub();
  const int levelNeeded = Data().bin.ReturnToId(binId)->required_level;
  // The order decides which answer the player gets: a bin that needs a higher level opens the
  // level popup even during the rest, while the rest itself refuses silently.
  if (RefusedByTutorial()) return PlayClick();
  if (hub.trashCanChanger->onNow) return;
  if (Record().level < levelNeeded) {
    hub.challengePopupText->SetText(Tr(kLevelNeededText, levelNeeded));
    hub.challengePopup->SetActive(true);
    return PlayClick();
  }
  if (nowChallengeCooldown) return;
  if (hub.feverManager->onNow) return hub.challengeFeverErrorPopup->SetActive(true);
  SetBottomUI(true);
  PlayClick();
  hub.challengeMode->ChallengeSet(binId);
}

void BottomMenuManager::BinChallengeCoolTimer() {
  // Stopping the earlier run first keeps two countdowns from writing the same text, and the new
  // one starts again from the full 60 seconds.
  challengeRest_.Stop();
  challengeRest_ = StartSequence(RestAfterChallenge());
}

Sequence BottomMenuManager::RestAfterChallenge() {
  const int challenged = lastChallengeID;
  nowChallengeCooldown = true;
  Hub().challengeMode->unableChallengeBtn->SetActive(true);
  SetChallengeBtn();
  for (double left = kRestSeconds; left > 0; left -= kFrameTime) {
    Hub().challengeMode->unableChallengeText->SetText(ToFixedText(left, 0));
    // The boxes are searched by id again on each frame, so the countdown follows the bin rather
    // than a particular box.
    for (const ContentsBar* bar : bottomMenuPages[kBinPage]->infiniteScroll->boxList) {
      if (bar->id == lastChallengeID) bar->ShowChallengeRest(left);
    }
    co_await NextFrame();
  }
  nowChallengeCooldown = false;
  // Another bin's challenge may have begun from its row meanwhile.
  if (lastChallengeID == challenged) lastChallengeID = 0;
  Hub().challengeMode->unableChallengeBtn->SetActive(false);
  SetChallengeBtn();
  // This comes after the flag and the id are cleared, so that the rows are redrawn from the state
  // after the rest.
  RefreshList(kBinPage);
}

}  // namespace gorvik
