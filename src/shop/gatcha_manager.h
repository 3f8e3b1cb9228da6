#pragma once

#include <vector>

#include "engine/ui.h"
#include "shop/gacha_contents_box.h"
#include "shop/gacha_rules.h"

namespace gorvik {

// The four gacha machines: their page, the draws with their result panel, and the daily video draws.
class GatchaManager : public Component {
 public:
  void Start() override;

  void OnPage();
  void ExitPage();
  void UpdateAllButtons();
  // The dots on the button that opens the page.
  void SetNotice() const;

  // Draws `cnt` prizes, for tickets or else diamonds unless `isFree`. False if the draw was refused.
  bool PlayGacha(int machine, int cnt, bool isFree);
  bool PlayGachaToFoot(int cnt, bool isFree) { return PlayGacha(gacha::kFoot, cnt, isFree); }
  void AutoSetting(bool on);
  // Closes the result panel, and cuts short whatever it was showing or about to repeat.
  void ExitReward();
  void ResetItems() const;

  int ReturnAdsGachaCount(int machine) const;
  bool IsAdDrawReady(int machine) const;
  // Redraws the countdown of the event that gives extra video draws.
  void SetGachaTimer() const;

  // The page has been opened before.
  bool isLoad = false;
  bool autoGacha = false;
  // The event with the extra video draws was running when the page was last opened.
  bool eventMode = false;
  // The tutorial is offering its free draw: the cooldowns rest, and ten press feet read "free".
  bool onTutorial = false;
  // The next draw of press feet has the tutorial's fixed result.
  bool onTutorialFoot = false;

  Node* gachaPage = nullptr;
  Button* exitBtn = nullptr;
  std::vector<GachaContentsBox*> contentsBoxs;
  PercentagePanel* percentagePanel = nullptr;
  Text* eventText = nullptr;
  Node* notice = nullptr;
  Node* adNotice = nullptr;

  Node* gachaPanel = nullptr;
  Button* exitRewardBtn = nullptr;
  Node* itemParents = nullptr;
  // Where the cells of a draw go. `itemParents` takes on the scale of their parent.
  std::vector<Node*> slot1;
  std::vector<Node*> slot11;
  std::vector<Node*> slot55;
  // The cells' frames, by a row's `color` - 1.
  std::vector<const Picture*> itemBoxs;

  Node* gaugeBar = nullptr;
  Image* levelGauge = nullptr;
  Node* levelGaugeBackground = nullptr;
  Text* nowLevel = nullptr;
  Text* nextLevel = nullptr;
  Text* levelCount = nullptr;

  // Holds the repeat button, and is shown between draws.
  Node* buttonBlock = nullptr;
  Button* replayButton = nullptr;
  Text* replayButtonPrice = nullptr;
  Image* replayIcon = nullptr;
  Node* unactiveBtn = nullptr;
  Button* autoBtn = nullptr;
  Node* autoCheck = nullptr;
  // Closes the panel. It stands in for `autoBtn` after a free draw.
  Button* replayBtn_Free = nullptr;

 private:
  enum class Payment { Free, Tickets, Diamonds };

  struct Draw {
    int machine = 0;
    int count = 0;
    Payment payment = Payment::Free;
  };

  void BindCard(int machine);
  void DrawFromCard(int machine, int cnt);
  void SetContentsBox();
  void UpdateContentsCover() const;

  static bool RefuseIfExhausted(int machine);
  bool Pay();
  void OpenReward();
  Sequence RunDraws();
  std::vector<gacha::Prize> TakePrizes();
  Sequence Reveal(std::vector<gacha::Prize> prizes);
  void ShowCell(const gacha::Prize& prize, int index) const;
  void ShowOutcome();
  bool CanRepeat();
  void PayForRepeat();
  void EndDraws();
  void SetReplayButton() const;
  void SetNowLevel(int machine) const;

  void GetEventRemote();
  void OfferAdDraw(int machine);
  void TakeAdDraw(int machine);
  Sequence CountCooldowns();

  // The draw that the result panel shows, and would repeat.
  Draw draw_;
  SequenceHandle draws_;
};

}  // namespace gorvik
