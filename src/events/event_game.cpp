/*
 * Carries a play of an event game from its payment to its payout. The start buttons pass through
 * MayStart, settle a stake in tokens, a gem price or a video, and end in BeginPlay, which calls
 * the game's NewGame. When the play is over the game calls EndPlay, whose sequence shows the
 * score, pays it out and then waits for CloseResult. IsPlaying and onSquence together keep a new
 * play from starting before the last one is settled. Balances and daily counts sit in the player's
 * record, reached through the member pointers in RulesOf(event).
 */
#include "events/event_game.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "events/book_stack_game_manager.h"
#include "events/christmas_event_shop.h"
#include "events/event_page.h"
#include "events/snake_game.h"
#include "events/suika_game_manager.h"
#include "events/swipe_merge_game_manager.h"
#include "services/firebase_manager.h"
#include "ui/clips.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kEventOverText = 700110;
constexpr int kTooFewTokensText = 530021;

constexpr const char* kTokenStart = "이벤트 게임 플레이_무료";
constexpr const char* kVideoStart = "이벤트 게임 플레이_광고";
constexpr const char* kGemStart = "이벤트 게임 플레이_다이아";

constexpr int kFewestTokensForStake = 3;
constexpr double kHighestPriceShown = 500;
constexpr double kResultBeat = 0.5;

}  // namespace

EventGame& EventGame::Of(EventState event) {
  switch (event) {
    case EventState::EventSuika: return *Hub().suikaGameManager;
    case EventState::EventSnake: return *Hub().snakeGameManager;
    case EventState::EventBook: return *Hub().bookGameManager;
    // EventState::None ends up here too, so a caller gets a game even when no event has been shown
    // yet.
    default: return *Hub().swipeMergeGameManager;
  }
}

void EventGame::Start() {
  exitBtn->onClick.SetListener([this] { ClosePage(); });
  startButton->onClick.SetListener([this] { StartWithToken(); });
  rvSign->onClick.SetListener([this] { StartWithVideo(); });
  gemSign->onClick.SetListener([this] { StartWithGems(); });
  okBtn->onClick.SetListener([this] { CloseResult(); });
  SetChargePopup();
}

int EventGame::Tokens() const {
  return Record().*RulesOf(event).tokens;
}

// Returns a reference into the player's record, so ++GemPlays() changes the stored count although
// the method is const.
int& EventGame::GemPlays() const {
  return Record().otherData.*RulesOf(event).gemPlays;
}

int& EventGame::VideoPlays() const {
  return Record().otherData.*RulesOf(event).videoPlays;
}

double EventGame::GemPrice() const {
  // The price rises by the first price with each gem play: from 50 it goes to 100 and then 150.
  return Data().common.*RulesOf(event).firstGemPrice * (GemPlays() + 1.0);
}

// More than a query: the event page may reset the event's balances when it first finds the event
// live.
bool EventGame::ReturnNowEventState() const {
  return Hub().eventPage->ReturnNowEventState(RulesOf(event).key);
}

void EventGame::SetStartButton() {
  if (IsPlaying() || onSquence) return;
  const bool videosLeft = VideoPlays() < kVideoPlaysPerDay;
  const bool gemPlaysLeft = GemPlays() < kGemPlaysPerDay;
  // Videos and gems are offered only once the tokens are gone. With no tokens and both daily
  // limits reached, this is false and the token button returns with its lock.
  const bool otherWays = Tokens() <= 0 && (videosLeft || gemPlaysLeft);
  startBtns->SetActive(true);

  startButton->SetActive(!otherWays);
  startButtonLock->SetActive(!otherWays && Tokens() <= 0);
  startButtonText->SetText(
      Format(GameManager::format_EventTokens, Tokens(), Data().common.*RulesOf(event).startingTokens));

  rvSign->SetActive(otherWays);
  // A spent video limit leaves the button visible under a lock, whereas a spent gem limit hides
  // the gem button.
  rvSignLock->SetActive(otherWays && !videosLeft);
  rvSignText->SetText(
      Format(GameManager::format_EventTokens, kVideoPlaysPerDay - VideoPlays(), kVideoPlaysPerDay));

  gemSign->SetActive(otherWays && gemPlaysLeft);
  gemSignLock->SetActive(gemSign->activeSelf() && !Hub().ReturnPlayerMoneyCheck(GemPrice(), true));
  gemSignText->SetText(Currency::ToPriceString(std::clamp(GemPrice(), 0.0, kHighestPriceShown)));
}

void EventGame::CloseEventPage() {
  GameManager& hub = Hub();
  hub.CallPopup(Tr(kEventOverText));
  chargePopup->SetActive(false);
  LeaveAtEventEnd();
  hub.backBtnLock = false;
  // The shop is reached through the swipe merge manager whichever event is running.
  hub.swipeMergeGameManager->christmasEventShop->page->SetActive(false);
  PlayClick();
  hub.ClearBackStack();
}

// Closes the event's pages when the event is over, so on false the caller has nothing left to do
// but return.
bool EventGame::MayStart() {
  if (IsPlaying() || onSquence) return false;
  if (ReturnNowEventState()) return true;
  CloseEventPage();
  return false;
}

void EventGame::StartWithToken() {
  if (!MayStart() || Tokens() <= 0) return;
  useCost = 1;
  // With 1 or 2 tokens the play starts at once with a stake of 1; from 3 tokens on, the popup asks
  // for the stake.
  if (Tokens() < kFewestTokensForStake) return StartWithStake();
  PlayClick();
  OnChargePage();
}

void EventGame::StartWithVideo() {
  if (!MayStart()) return;
  PlayClick();
  if (VideoPlays() >= kVideoPlaysPerDay) return;
  Hub().RewardEvent(
      [this] {
        // Checked again because a play may have begun between the tap and this callback. The video
        // play is also counted here, not at the tap.
        if (IsPlaying() || onSquence) return;
        useCost = 1;
        ++VideoPlays();
        BeginPlay(kVideoStart);
      },
      "0");
}

void EventGame::StartWithGems() {
  if (!MayStart()) return;
  PlayClick();
  if (!Hub().ReturnPlayerMoneyCheck(GemPrice(), true)) return;
  Hub().RemovePlayerGem(GemPrice());
  useCost = 1;
  // Raised after paying, since GemPrice is computed from it: the other order would charge 100
  // instead of 50 for the first play.
  ++GemPlays();
  BeginPlay(kGemStart);
}

// The caller has already paid and set useCost.
void EventGame::BeginPlay(const char* analyticsLabel) {
  if (RulesOf(event).reportsStarts) FirebaseManager::EventLog("dia_use", "id", analyticsLabel);
  NewGame();
  startBtns->SetActive(false);
  gameBtns->SetActive(true);
}

void EventGame::OnChargePage() {
  chargePopup->SetActive(true);
  SetStake(1);
  // Adds the back stack entry that ExitChargePage removes, so the two must stay paired.
  Hub().SetUIBoolean([this] { ExitChargePage(); });
}

void EventGame::SetChargePopup() {
  closeBtn->onClick.SetListener([this] { ExitChargePage(); });
  setBtn_Min->onClick.SetListener([this] { SetStake(1); });
  setBtn_Max->onClick.SetListener([this] { SetStake(Tokens()); });
  setBtn_Down->onClick.SetListener([this] { SetStake(useCost - 1); });
  // Adds in double, where the sum cannot overflow an int; SetStake then limits it to the tokens
  // owned.
  setBtn_Up->onClick.SetListener([this] { SetStake(ToInt(useCost + 1.0)); });
  startBtn->onClick.SetListener([this] {
    if (MayStart()) StartWithStake();
  });
}

void EventGame::SetStake(int stake) {
  // With 5 tokens, 9 becomes 5 and 0 becomes 1. The lower bound is applied last, so even without
  // tokens the stake is 1, which StartWithStake then refuses.
  useCost = std::max(1, std::min(stake, Tokens()));
  UpdateChargePopup();
}

void EventGame::UpdateChargePopup() const {
  costText->SetText(ToText(useCost));
  unable_Min->SetActive(useCost == 1);
  unable_Down->SetActive(useCost == 1);
  unable_Max->SetActive(useCost == Tokens());
  unable_Up->SetActive(useCost == Tokens());
}

void EventGame::ExitChargePage() {
  chargePopup->SetActive(false);
  Hub().PopBackStack();
}

void EventGame::StartWithStake() {
  if (Tokens() < useCost) return Hub().ErrorPopup(Tr(kTooFewTokensText));
  PlayClick();
  (Hub().*RulesOf(event).removeTokens)(useCost);
  // A start with 1 or 2 tokens never opened the popup, and closing it anyway would remove another
  // page's back stack entry.
  if (chargePopup->activeSelf()) ExitChargePage();
  BeginPlay(kTokenStart);
}

void EventGame::EndPlay(double secondsToWatch) {
  if (onSquence) return;
  // Raised before the sequence starts, so a second EndPlay during the wait returns and the play is
  // paid once.
  onSquence = true;
  gameBtns->SetActive(false);
  okBtn->SetInteractable(false);
  StartSequence(GameEndSquence(secondsToWatch));
}

Sequence EventGame::GameEndSquence(double secondsToWatch) {
  if (secondsToWatch > 0) co_await Wait(secondsToWatch);
  clearScoreText->SetText(ToText(Score()));
  co_await RevealResult();
  // The score is read again here, so the game must keep it unchanged through RevealResult. OK
  // stays disabled until the payout has begun.
  PayOut(Score());
  Hub().eventPage->NoticeCheck();
  okBtn->SetInteractable(true);
}

Sequence EventGame::RevealResult() {
  co_await Wait(kResultBeat);
  gameOverPage->SetActive(true);
  Hub().PopSound(clip::kResult);
  co_await Wait(kResultBeat);
}

void EventGame::CloseResult() {
  PlayClick();
  // Lowered before SetStartButton, which would otherwise return without bringing the start area
  // back.
  onSquence = false;
  gameOverPage->SetActive(false);
  SetStartButton();
  OnResultClosed();
}

}  // namespace gorvik
