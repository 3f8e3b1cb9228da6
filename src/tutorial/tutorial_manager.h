#pragma once

#include <functional>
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
  // Fades the spotlight in on a control, and covers the game.
  void CallHighLight(Node& point) const;
  void CloseAllHighLight() const;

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
  MaskHighlight* highlight = nullptr;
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
  // Empty rectangles that give the spotlight its size on things of the play field.
  Node* binWindow = nullptr;
  Node* lineWindow = nullptr;
  // The same for two rows of a list at once.
  Node* rowsWindow = nullptr;

 private:
  enum class Cue { LineReached, ChallengeReady, ChallengeLate, ChallengeWon, ChainBroken, MagnetUsed };

  // Heights of the dialogue box, in percent of the screen.
  static constexpr float kMiddle = 50;
  static constexpr float kRaised = 65;
  static constexpr float kHigh = 75;
  static constexpr float kHighest = 80;

  static void CloseAllBottomBotton();
  static void ActiveBottomBotton(int index);
  void Run(Sequence script);
  Sequence PlayStep(int mission);
  // Counts the step's action, and points at the mission that this completes.
  void CompleteStep() const;

  // What the scripts are written in.
  // Shows a line and leaves it there. With `isDelay` no touch counts for half a second.
  void CallDescriptBox(const Speaker& speaker, int scriptKey, float position, bool isDelay);
  // These show a line and wait for the tap on it. A held line cannot be tapped away unread.
  Sequence Say(Speaker speaker, int scriptKey, float position = kMiddle);
  Sequence SayHeld(Speaker speaker, int scriptKey, float position = kMiddle);
  Sequence TapAnywhere();
  void HideBox() const;
  void TouchCooldown(double delay);
  void popSound() const;
  void Dim() const;
  // Takes the spotlight to a control. With `isGacha` the window is much larger than the control.
  void HighlightChanger(Node& point, bool isGacha = false) const;
  void CloseHighlight() const;
  // Points at a control inside the spotlight and waits for the tap on the window. The control itself hears
  // nothing: the script does what it would have done.
  Sequence TapOn(Node& control);
  Sequence Click(Button& button);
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
  void HighlightFillLine() const;

  Sequence Tutorial_05();
  Sequence Tutorial_06();
  Sequence DrawFreeFeet();
  Sequence Tutorial_07();
  Sequence RaiseSkill(ContentsBar& row, int skill);
  Sequence Tutorial_08();
  // Unlocks a tab, has the player tap it, and opens its page.
  Sequence OpenTab(int page);
  // Makes the rows' buy buttons read "Free", however often their list is redrawn. None ends the offer.
  void OfferFree(std::vector<ContentsBar*> rows) { freeRows_ = std::move(rows); }
  void DrawFreeRows() const;

  Sequence Tutorial_09();
  Sequence ClaimChallenge();
  Sequence Tutorial_10();
  Sequence Tutorial_11();
  Sequence TakeFreeBoosts();
  Sequence Tutorial_12();
  void HighlightBoard() const;
  Sequence BreakFirstChain();
  Sequence UseFirstMagnet();
  Sequence PointOutExit();
  Sequence Tutorial_13();

  SequenceHandle script_;
  SequenceHandle cooldown_;
  std::set<Cue> cues_;
  Ref<Node> fingerTarget_;
  std::vector<ContentsBar*> freeRows_;
  bool clicked_ = false;
};

}  // namespace gorvik
