#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"
#include "events/event_rules.h"

namespace gorvik {

class GuidePanel;

// What the four event games share: the three ways to start a play, the stake, the end sequence with its
// payout, and the exit when the event is over. It keeps running while its page is closed.
class EventGame : public Component {
 public:
  explicit EventGame(EventState kind) : event(kind) {}

  static EventGame& Of(EventState event);

  void Start() override;

  virtual void OnPage() = 0;
  // The page's close button.
  virtual void ClosePage() = 0;

  // Shows and redraws the start area, unless a play is running or ending.
  void SetStartButton();
  bool ReturnNowEventState() const;
  // Tells the player that the event is over, and closes everything of it that is open.
  void CloseEventPage();

  const EventState event;
  // The stake, fixed when a play begins.
  int useCost = 1;
  // From the end of a play until its result has been dismissed. Nothing starts or ends a play meanwhile, and
  // the page must stay open.
  bool onSquence = false;

  Node* page = nullptr;
  Button* exitBtn = nullptr;
  GuidePanel* guide = nullptr;
  // The controls of a play, shown from its beginning to its end.
  Node* gameBtns = nullptr;

  Node* startBtns = nullptr;
  Button* startButton = nullptr;
  Text* startButtonText = nullptr;
  Node* startButtonLock = nullptr;
  Button* rvSign = nullptr;
  Text* rvSignText = nullptr;
  Node* rvSignLock = nullptr;
  Button* gemSign = nullptr;
  Text* gemSignText = nullptr;
  Node* gemSignLock = nullptr;

  Node* chargePopup = nullptr;
  Button* closeBtn = nullptr;
  Button* setBtn_Min = nullptr;
  Button* setBtn_Max = nullptr;
  Button* setBtn_Down = nullptr;
  Button* setBtn_Up = nullptr;
  Node* unable_Min = nullptr;
  Node* unable_Max = nullptr;
  Node* unable_Up = nullptr;
  Node* unable_Down = nullptr;
  Button* startBtn = nullptr;
  Text* costText = nullptr;

  Node* gameOverPage = nullptr;
  Text* clearScoreText = nullptr;
  Button* okBtn = nullptr;

 protected:
  // A play has begun and not ended, even if it is paused or its page is closed.
  virtual bool IsPlaying() const = 0;
  // Begins a play that has been paid for. IsPlaying must hold when it returns.
  virtual void NewGame() = 0;
  // With the stake in it.
  virtual int Score() const = 0;
  // Starts the game's flying icons, which credit the amount.
  virtual void PayOut(int amount) = 0;
  // The result's OK has been tapped: its page is hidden and the start area is back.
  virtual void OnResultClosed() = 0;
  // The game's own share of CloseEventPage. The back stack is emptied afterwards.
  virtual void LeaveAtEventEnd() { ClosePage(); }
  // What comes between the end of a play and its payout.
  virtual Sequence RevealResult();

  // Pays the play out, once, after leaving the board in view for a while. The caller has stopped the play.
  void EndPlay(double secondsToWatch = 0);

 private:
  int Tokens() const;
  int& GemPlays() const;
  int& VideoPlays() const;
  double GemPrice() const;

  bool MayStart();
  void StartWithToken();
  void StartWithVideo();
  void StartWithGems();
  void BeginPlay(const char* analyticsLabel);

  void OnChargePage();
  void SetChargePopup();
  void SetStake(int stake);
  void UpdateChargePopup() const;
  void ExitChargePage();
  void StartWithStake();

  Sequence GameEndSquence(double secondsToWatch);
  void CloseResult();
};

}  // namespace gorvik
