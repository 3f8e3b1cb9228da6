#pragma once

#include <functional>
#include <vector>

#include "core/scene_classes.h"
#include "data/tables/trash_tables.h"
#include "engine/component.h"

namespace gorvik {

// The timed challenge that unlocks the next bin. The bin in use is set aside with its load, and the player
// must fill an empty copy of it up to the next bin's opening weight. Nothing of a challenge is saved.
class ChallengeModeManager : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  void ChallengeSet(int binID);
  // Lets the trash fall and the timer run. The tutorial calls this when its line has been read.
  void StartPlay();
  // Adds the challenged bin to the record, unless it is there.
  void UnlockBin() const;
  // Returns to the game after the claim, and offers the new bin.
  void GetNewBin();
  void CloseFailUI();

  int missionBinID = 0;
  float timer = 0;
  // From the first falling item until the player is back in the game.
  bool onMission = false;
  // The timer runs and the goal is tested.
  bool onTimer = false;
  // Set by the tutorial before ChallengeSet. Its challenge cannot be lost.
  bool onTutorial = false;
  // The tutorial's challenge has run out of time, and goes on without a timer.
  bool tutorialChallenge = false;
  // Either keeps both reward buttons from answering.
  bool tutorialLock = false;
  bool onBtn = false;

  // These parts of the main screen are faded rather than switched off, which would end their sequences and
  // undo what the tutorial hides. The top bar comes back early, for the diamonds to fly to.
  CanvasGroup* topStatusUI = nullptr;
  CanvasGroup* topLeft = nullptr;
  CanvasGroup* topRight = nullptr;
  CanvasGroup* bottomUI = nullptr;
  CanvasGroup* sellBtn = nullptr;
  CanvasGroup* bonusWeight = nullptr;
  CanvasGroup* feverUI = nullptr;
  // The press button, which stays for as long as the challenge is played.
  CanvasGroup* pressUI = nullptr;

  // Covers the main screen's challenge button during the rest after a challenge, and counts the rest down.
  Node* unableChallengeBtn = nullptr;
  Text* unableChallengeText = nullptr;

  Node* gameUI = nullptr;
  Node* backUI = nullptr;
  Text* bannerText = nullptr;
  Text* timeCount = nullptr;
  Image* timeGauge = nullptr;
  Text* nowWeight = nullptr;
  Text* weightPercent = nullptr;
  Image* weightGauge = nullptr;
  // Its bool "timeover" is set for the last seconds.
  Animator* myAnim = nullptr;
  // Gets "show" whenever the load grows.
  Animator* weightAnim = nullptr;
  // Every picture of the bin to be won.
  std::vector<Image*> binIcon;

  Node* readyUI = nullptr;
  Text* readyPageTitle = nullptr;
  // Hides itself.
  Node* goSign = nullptr;

  Button* giveupButton = nullptr;
  Node* giveupPage = nullptr;
  Button* giveupSureBtn = nullptr;
  Button* giveupCancleBtn = nullptr;

  Node* failUI = nullptr;
  Node* failPageNormal = nullptr;
  Node* failPageLowLevel = nullptr;
  Image* failGauge = nullptr;
  Text* failWeight = nullptr;
  Button* trashCanPageBtn = nullptr;
  Button* missionFailButton = nullptr;
  Button* missionGachaButton = nullptr;

  Node* clearParticle = nullptr;
  Node* clearUI = nullptr;
  // Dims the field behind it, and leaves the diamond counter lit.
  Node* clearShade = nullptr;
  Text* rewardName = nullptr;
  Text* rewardMoney = nullptr;
  Button* rewardButton = nullptr;
  Button* rewardVideoButton = nullptr;
  Node* popup = nullptr;
  Text* newBinName = nullptr;
  Button* equipBtn = nullptr;

 private:
  const Bins::Bin& Target() const;
  double ReturnLoad() const;
  bool IsGoalReached() const { return ReturnLoad() >= Target().open_weight; }

  void BringMissionCan();
  void RestoreOriginalCan();
  void ShowMainHud(bool shown);
  void ShowChallengeScreen();
  void HideControls();
  void ShowMainScreen();
  Sequence Opening();
  void DrawProgress();
  void StopPlay();
  void Finish();

  void Lose();
  void OpenFailUI();
  // Leaves the fail page for the main screen, or for the page that `openNext` opens.
  void GameClose(const std::function<void()>& openNext);
  void ResumeAutoMode();
  void OpenCanPage();
  Sequence CallEffect();

  void Win();
  Sequence ClearPage();
  void OnRewardTapped(bool withVideo);
  void Claim(bool doubled);
  void SetRewardButtonsLive(bool live) const;
  void OfferNewBin();
  void Equip();

  TrashCan* originalCan_ = nullptr;
  TrashCan* missionCan_ = nullptr;
  SequenceHandle opening_;
  double shownLoad_ = 0;
  bool rewardOwed_ = false;
  bool autoModeSave_ = false;
  bool autoPressModeSave_ = false;
};

}  // namespace gorvik
