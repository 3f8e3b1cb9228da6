#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/scene_classes.h"
#include "engine/ui.h"
#include "tutorial/speakers.h"

namespace gorvik {

class ContentsBar;
class DialogPopup;
class MaskHighlight;

// How much of the main screen is shown. Each group adds the piece that it is named for to those above it.
namespace exposure {
inline constexpr int kBareField = 3001;
inline constexpr int kSelling = 3002;
inline constexpr int kTabs = 3003;
inline constexpr int kPress = 3010;
inline constexpr int kThemeName = 3004;
inline constexpr int kGacha = 3005;
inline constexpr int kGuardian = 3006;
inline constexpr int kChallenge = 3007;
inline constexpr int kAutoSell = 3008;
inline constexpr int kEverything = 3009;
}  // namespace exposure

// The spotlights, by what their window shows.
namespace spot {
inline constexpr int kDim = 1001;
inline constexpr int kFillLine = 1002;
inline constexpr int kSellButton = 1003;
inline constexpr int kPress = 1004;
// Whichever control it is put on.
inline constexpr int kControl = 1005;
inline constexpr int kBin = 1006;
inline constexpr int kBoard = 1007;
}  // namespace spot

struct ExposureUI {
  int id = 0;
  std::vector<Node*> contents;
};

// The guided tutorial: one scripted step for each of the first guide missions, which are its only record. A
// step ends with its mission complete, and claiming that starts the next. While a step runs, the game takes
// no touch but the one that the step is waiting for.
class TutorialManager : public Component {
 public:
  static constexpr int kSteps = 13;
  static constexpr const char* kTouchHintKey = "Tutorial_Touch";

  void LateUpdate() override;

  void OnStart();
  // Sets the screen up for the mission and runs its step, unless the mission only waits to be claimed.
  void MissionCheck(int mission);
  void ActiveExposureUI(int id) const;

  void SetFinger(Node& target) { fingerTarget_ = &target; }
  void UnSetFinger() { fingerTarget_ = nullptr; }
  void SetQuestFinger() const { questClickEffect->SetActive(true); }
  void UnSetQuestFinger() const { questClickEffect->SetActive(false); }
  // These fade a spotlight in, where it is or on a control, and cover the game.
  void CallHighLight(int id);
  void CallHighLight(Node& point, int id = spot::kControl);
  // Hides every spotlight at once, and uncovers the game.
  void CloseAllHighLight();
  // The window of the spotlight that was last brought up; empty when there is none.
  Rect LitWindow() const;

  // The challenge and metal collect say how far the player has come.
  void CallChallengeTutorial() { cues_.insert(Cue::ChallengeReady); }
  void CallChallengeFail() { cues_.insert(Cue::ChallengeLate); }
  void CallChallengeClear() { cues_.insert(Cue::ChallengeWon); }
  void CallMetalCollectNextSequence() { cues_.insert(Cue::ChainBroken); }
  void CallMetalMagnetNextSequence() { cues_.insert(Cue::MagnetUsed); }
  void CallCollectClosePopup();

  // The bottom pages cannot be closed.
  bool enableBtnCloser = false;
  // The metal-collect board ignores touches.
  bool onBtnLock = false;
  // A tap on a line clicks.
  bool textBoxEffect = true;

  std::vector<ExposureUI> exposureSet;
  std::map<int, MaskHighlight*> highlights;
  DialogPopup* dialogPopup = nullptr;
  // Brings the dialogue box in with "show", and takes it away and hides it with "close".
  Animator* dialogEffect = nullptr;
  // The whole screen, while a line waits for its tap.
  Button* touchBtn = nullptr;
  // These block touches: one under the spotlight's window and `touchBtn`, and one over them.
  Node* highLightBackCover = nullptr;
  Node* touchStopper = nullptr;

  Node* clickEffect = nullptr;
  Node* questClickEffect = nullptr;
  Node* touchEffectParent = nullptr;
  // Stretched along the chain that it asks for.
  Node* swipeEffect_Collect = nullptr;
  // The caption of metal collect's exit.
  Node* highLightText = nullptr;
  // Hides itself.
  Node* lockedPopup = nullptr;
  Node* unableSellBtn = nullptr;
  // The best-sale badge, which makes way for the bottom pages.
  Node* bonusText = nullptr;

  // Controls of other pages that the steps point at.
  Node* gatchaBtn = nullptr;
  Node* foot10Btn = nullptr;
  Node* tryChallengeBtn = nullptr;
  Node* trash2048Panel = nullptr;

 private:
  enum class Cue { LineReached, ChallengeReady, ChallengeLate, ChallengeWon, ChainBroken, MagnetUsed };

  // Heights of the dialogue box, in percent of the screen.
  static constexpr float kMiddle = 50;
  static constexpr float kRaised = 65;
  static constexpr float kHigh = 75;
  static constexpr float kHighest = 80;

  static void CloseAllBottomBotton();
  static void ActiveBottomBotton(int index);
  // The status page and the side menu open when the tutorial is over.
  static void LockTopBar(bool locked);
  void Run(Sequence script);
  Sequence PlayStep(int mission);
  // Counts the step's action, and points at the mission that this completes.
  void CompleteStep() const;

  // What the scripts are written in.
  // Shows a line and leaves it there. With `isDelay` no touch counts for half a second.
  void CallDescriptBox(const Speaker& speaker, int scriptKey, float position, bool isDelay);
  // These show a line and wait for the tap on it. A held line cannot be tapped away unread. The tap clicks,
  // but for the few that set the game going again or end a lesson, which go quietly.
  enum class Pop : bool { Quiet, Click };
  Sequence Say(Speaker speaker, int scriptKey, float position = kMiddle, Pop pop = Pop::Click);
  Sequence SayHeld(Speaker speaker, int scriptKey, float position = kMiddle, Pop pop = Pop::Click);
  Sequence TapAnywhere(Pop pop = Pop::Click);
  void HideBox() const;
  void TouchCooldown(double delay);
  void popSound() const;
  void Dim() const;
  // Cross-fades from spotlight `a` to `b`, which `point` puts on a control. With `isGacha` the window is much
  // larger than the control.
  void HighlightChanger(int a, int b, Node* point = nullptr, bool isGacha = false);
  void CloseHighlight(int id = spot::kControl);
  void HideHighlights();
  // Points at a control inside the spotlight and waits for the tap on the window. The control itself hears
  // nothing: the script does what it would have done.
  Sequence TapOn(Node& control, int id = spot::kControl);
  // Shows the button until it is tapped, or until `enough` holds.
  Sequence Click(Button& button, std::function<bool()> enough = {});
  // Puts a finger on a control, and yields whether it should be seen there.
  bool PlaceFinger(Node& finger, const Node& control) const;
  // Uncovers the game until the condition holds.
  Sequence PlayUntil(std::function<bool()> condition);
  std::function<bool()> Heard(Cue cue) const;

  Sequence Tutorial_01();
  Sequence MeetDuk();
  Sequence FillFirstBin();
  Sequence Tutorial_02();
  Sequence Tutorial_03();
  Sequence Tutorial_04();
  Sequence TouchEffect();
  void WatchFillLine();
  void HighlightFillLine(int from);

  Sequence Tutorial_05();
  Sequence Tutorial_06();
  Sequence DrawFreeFeet();
  Sequence Tutorial_07();
  Sequence RaiseSkill(ContentsBar& row, int skill);
  Sequence Tutorial_08();
  // Unlocks a tab, takes the light there from spotlight `from`, has the player tap it, and opens its page.
  Sequence OpenTab(int page, int from);
  // Makes the rows' buy buttons read "Free", however often their list is redrawn. None ends the offer.
  void OfferFree(std::vector<ContentsBar*> rows) { freeRows_ = std::move(rows); }
  void DrawFreeRows() const;
  // Offers the row free while the light is on `lit`, until the player taps its button.
  Sequence TapFreeRow(ContentsBar& row, Node& lit, Node& button);

  Sequence Tutorial_09();
  Sequence ClaimChallenge();
  Sequence Tutorial_10();
  Sequence Tutorial_11();
  Sequence TakeFreeBoosts();
  Sequence Tutorial_12();
  Sequence BreakFirstChain();
  Sequence UseFirstMagnet();
  Sequence PointOutExit();
  Sequence Tutorial_13();

  SequenceHandle script_;
  SequenceHandle cooldown_;
  std::set<Cue> cues_;
  const MaskHighlight* lit_ = nullptr;
  Ref<Node> fingerTarget_;
  std::vector<ContentsBar*> freeRows_;
  bool clicked_ = false;
};

}  // namespace gorvik
