/*
 * Plays the steps of the guided stage: dialogue lines, the dark cover with its lit window, the
 * pointing finger and the waits for taps. The steps are sequences that end in Click, and since
 * clicked_ is one flag for the whole manager, only one such wait may run at a time. The highlight
 * calls keep lit_ on the highlight whose window counts. LateUpdate reads that state afresh and
 * fits the finger and the dialogue box to it.
 */
#include <algorithm>
#include <utility>

#include "data/text.h"
#include "engine/engine.h"
#include "progression/mission_manager.h"
#include "services/firebase_manager.h"
#include "tutorial/dialog_popup.h"
#include "tutorial/mask_highlight.h"
#include "tutorial/tutorial_manager.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr double kHoldSeconds = 0.5;
constexpr float kLeaveDimDelay = 0.2f;
constexpr float kWindowScale = 1.1f;
constexpr float kMovedWindowScale = 1.07f;
constexpr float kGachaWindowScale = 1.5f;
// How far the dialogue box keeps from the spotlight's window, and from the point of the finger.
constexpr float kWindowMargin = 16;
// Measured from the window's centre, so LateUpdate takes off half the window's height before using
// it as a margin.
constexpr float kFingerReach = 130;

// Analytics follow a new player through these lines.
constexpr int kFirstLineTexts[] = {820101, 830001, 830002, 830003, 830004, 830005, 830006};

// The logged number is the place in the list counted from 1, so key 830001 is logged as 대사1-2.
// Keys outside the list log nothing.
void ReportLine(int scriptKey) {
  const int* line = std::ranges::find(kFirstLineTexts, scriptKey);
  if (line == std::end(kFirstLineTexts)) return;
  FirebaseManager::EventLog("tuto_id", "id",
                            Format("대사1-{0}", static_cast<int>(line - kFirstLineTexts) + 1));
}

// Compares what a touch at the control's centre would hit with the control's own trigger, so a
// popup with a trigger over that point makes this false.
bool CanBeTouched(const Node& control) {
  const Hit hit = HitTest(Engine::current().canvas(), control.WorldRect().Center());
  return hit.trigger == control.FindInParents<PointerTrigger>();
}

}  // namespace

// While the game is uncovered, the player may open something over the control.
bool TutorialManager::PlaceFinger(Node& finger, const Node& control) const {
  // The finger is moved even when the answer is false; the callers use the answer only to show or
  // hide it.
  finger.SetPosition(control.WorldRect().Center());
  return highLightBackCover->activeSelf() || CanBeTouched(control);
}

void TutorialManager::LateUpdate() {
  const bool pointing = fingerTarget_ && PlaceFinger(*clickEffect, *fingerTarget_);
  clickEffect->SetActive(pointing);
  if (questClickEffect->activeSelf()) {
    // Hidden by alpha, not by SetActive: this block runs only while the node is active, so
    // switching it off here would keep it from coming back.
    questClickEffect->group->alpha =
        PlaceFinger(*questClickEffect, Hub().missionManager->myBtn->node()) ? 1 : 0;
  }
  DrawFreeRows();
  if (!dialogPopup->popup->activeSelf() || dialogEffect->IsPlaying("close")) return;

  Rect busy = LitWindow();
  if (!busy.IsEmpty()) {
    const bool hasFinger = pointing || questClickEffect->activeSelf();
    // With a finger, a window 100 high gets a margin of 130 - 50 = 80, while one 300 high would
    // get -20 and falls back to 16.
    const float margin = std::max(kWindowMargin, hasFinger ? kFingerReach - busy.Size().y / 2 : 0);
    busy = Rect::Around(busy.Center(), busy.Size() + Vec2{0, 2 * margin});
  }
  dialogPopup->KeepClearOf(busy);
  // The sign appears only when a tap would be taken: the full-screen button is up and no cooldown
  // lies over it.
  dialogPopup->nextSign->SetActive(touchBtn->activeSelf() && !touchStopper->activeSelf());
}

void TutorialManager::CallDescriptBox(const Speaker& speaker, int scriptKey, float position, bool isDelay) {
  // Must be decided before the popup is activated below, or a fresh box would look open already
  // and skip its opening animation. A box that is already open just changes its line.
  if (!dialogPopup->popup->activeSelf() || dialogEffect->IsPlaying("close")) dialogEffect->SetTrigger("show");
  dialogPopup->popup->SetActive(true);
  dialogPopup->SetLine(speaker, scriptKey, position);
  ReportLine(scriptKey);
  if (isDelay) TouchCooldown(kHoldSeconds);
}

Sequence TutorialManager::Say(Speaker speaker, int scriptKey, float position, Pop pop) {
  CallDescriptBox(speaker, scriptKey, position, false);
  co_await TapAnywhere(pop);
}

Sequence TutorialManager::SayHeld(Speaker speaker, int scriptKey, float position, Pop pop) {
  CallDescriptBox(speaker, scriptKey, position, true);
  co_await TapAnywhere(pop);
}

Sequence TutorialManager::TapAnywhere(Pop pop) {
  co_await Click(*touchBtn);
  if (pop == Pop::Click) popSound();
}

// The tap is taken by the highlight's button, not by the control, so the control's own action is
// not run from here.
Sequence TutorialManager::TapOn(Node& control, int id) {
  SetFinger(control);
  co_await Click(*highlights.at(id)->myBtn);
  UnSetFinger();
}

// Ends on a tap or, if `enough` is given, as soon as that holds. The flag is cleared first so that
// an earlier tap cannot end this wait. Any listener the button had before is gone afterwards.
Sequence TutorialManager::Click(Button& button, std::function<bool()> enough) {
  clicked_ = false;
  button.onClick.SetListener([this] { clicked_ = true; });
  button.SetActive(true);
  co_await WaitUntil([&] { return clicked_ || (enough && enough()); });
  button.onClick.RemoveAllListeners();
  button.SetActive(false);
}

// With the cover down, PlaceFinger shows the finger only while its control can really be touched.
// The cover returns before the next step goes on.
Sequence TutorialManager::PlayUntil(std::function<bool()> condition) {
  highLightBackCover->SetActive(false);
  co_await WaitUntil(std::move(condition));
  highLightBackCover->SetActive(true);
}

// The cue is looked up each time the result is called, so one that arrives during the wait is
// noticed.
std::function<bool()> TutorialManager::Heard(Cue cue) const {
  return [this, cue] { return cues_.contains(cue); };
}

void TutorialManager::HideBox() const {
  if (dialogPopup->popup->activeSelf() && !dialogEffect->IsPlaying("close"))
    dialogEffect->SetTrigger("close");
}

void TutorialManager::TouchCooldown(double delay) {
  touchStopper->SetActive(true);
  // An older timer would lift the stopper too early: a 0.5 s hold begun 0.3 s after another would
  // last only 0.2 s.
  cooldown_.Stop();
  cooldown_ = After(delay, [this] { touchStopper->SetActive(false); });
}

void TutorialManager::popSound() const {
  if (textBoxEffect) PlayClick();
}

void TutorialManager::Dim() const {
  highlights.at(spot::kDim)->Show();
}

void TutorialManager::CallHighLight(int id) {
  UnSetQuestFinger();
  highLightBackCover->SetActive(true);
  highlights.at(id)->FadeIn();
  lit_ = highlights.at(id);
}

void TutorialManager::CallHighLight(Node& point, int id) {
  highlights.at(id)->SetHighlight(point, kWindowScale);
  CallHighLight(id);
}

void TutorialManager::HighlightChanger(int a, int b, Node* point, bool isGacha) {
  MaskHighlight& from = *highlights.at(a);
  MaskHighlight& to = *highlights.at(b);
  const float scale = isGacha ? kGachaWindowScale : kMovedWindowScale;
  lit_ = &to;
  // Moving within one highlight needs a point. Between two, a null point leaves the window of the
  // second as it was.
  if (a == b) return to.MoveTo(*point, scale);

  if (point != nullptr) to.SetHighlight(*point, scale);
  // To and from the plain dim the two fades overlap, so that the screen stays dark. Two windows take turns.
  const float delay = a == spot::kDim ? kLeaveDimDelay : 0;
  // Leaving the dim, both fades start after 0.2 s; going to it, both start at once. Between two
  // windows the second waits out kFadeSeconds.
  const bool overlap = a == spot::kDim || b == spot::kDim;
  from.FadeOut(delay);
  to.FadeIn(overlap ? delay : MaskHighlight::kFadeSeconds);
}

void TutorialManager::CloseHighlight(int id) {
  highlights.at(id)->FadeOut();
  // Cleared while the fade still runs, so the dialogue box stops avoiding the window at once.
  lit_ = nullptr;
}

// Leaves the cover up, unlike CloseAllHighLight, so the game stays blocked between steps.
void TutorialManager::HideHighlights() {
  for (const auto& [id, highlight] : highlights) highlight->Hide();
  lit_ = nullptr;
}

void TutorialManager::CloseAllHighLight() {
  highLightBackCover->SetActive(false);
  HideHighlights();
}

Rect TutorialManager::LitWindow() const {
  return lit_ != nullptr ? lit_->Window() : Rect();
}

}  // namespace gorvik
