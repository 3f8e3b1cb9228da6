#include <algorithm>
#include <utility>

#include "data/text.h"
#include "engine/engine.h"
#include "services/firebase_manager.h"
#include "tutorial/dialog_popup.h"
#include "tutorial/mask_highlight.h"
#include "tutorial/tutorial_manager.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr double kHoldSeconds = 0.5;
constexpr float kWindowScale = 1.1f;
constexpr float kMovedWindowScale = 1.07f;
constexpr float kGachaWindowScale = 1.5f;
// How far the dialogue box keeps from the spotlight's window, and from the point of the finger.
constexpr float kWindowMargin = 16;
constexpr float kFingerReach = 130;

// Analytics follow a new player through these lines.
constexpr int kFirstLineTexts[] = {820101, 830001, 830002, 830003, 830004, 830005, 830006};

void ReportLine(int scriptKey) {
  const int* line = std::ranges::find(kFirstLineTexts, scriptKey);
  if (line == std::end(kFirstLineTexts)) return;
  FirebaseManager::EventLog("tuto_id", "id",
                            Format("대사1-{0}", static_cast<int>(line - kFirstLineTexts) + 1));
}

bool CanBeTouched(const Node& control) {
  const Hit hit = HitTest(Engine::current().canvas(), control.WorldRect().Center());
  return hit.trigger == control.FindInParents<PointerTrigger>();
}

}  // namespace

void TutorialManager::LateUpdate() {
  // While the game is uncovered, the player may open something over the control that is pointed at.
  const bool pointing = fingerTarget_ && (highLightBackCover->activeSelf() || CanBeTouched(*fingerTarget_));
  clickEffect->SetActive(pointing);
  if (pointing) clickEffect->SetPosition(fingerTarget_->WorldRect().Center());
  DrawFreeRows();
  if (!dialogPopup->popup->activeSelf() || dialogEffect->IsPlaying("close")) return;

  Rect busy = highlight->Goal();
  if (!busy.IsEmpty()) {
    const float margin = std::max(kWindowMargin, pointing ? kFingerReach - busy.Size().y / 2 : 0);
    busy = Rect::Around(busy.Center(), busy.Size() + Vec2{0, 2 * margin});
  }
  dialogPopup->KeepClearOf(busy);
  dialogPopup->nextSign->SetActive(touchBtn->activeSelf() && !touchStopper->activeSelf());
}

void TutorialManager::CallDescriptBox(const Speaker& speaker, int scriptKey, float position, bool isDelay) {
  if (!dialogPopup->popup->activeSelf() || dialogEffect->IsPlaying("close")) dialogEffect->SetTrigger("show");
  dialogPopup->popup->SetActive(true);
  dialogPopup->SetLine(speaker, scriptKey, position);
  ReportLine(scriptKey);
  if (isDelay) TouchCooldown(kHoldSeconds);
}

Sequence TutorialManager::Say(Speaker speaker, int scriptKey, float position) {
  CallDescriptBox(speaker, scriptKey, position, false);
  co_await TapAnywhere();
}

Sequence TutorialManager::SayHeld(Speaker speaker, int scriptKey, float position) {
  CallDescriptBox(speaker, scriptKey, position, true);
  co_await TapAnywhere();
}

Sequence TutorialManager::TapAnywhere() {
  co_await Click(*touchBtn);
  popSound();
}

Sequence TutorialManager::TapOn(Node& control) {
  SetFinger(control);
  co_await Click(*highlight->myBtn);
  UnSetFinger();
}

Sequence TutorialManager::Click(Button& button) {
  clicked_ = false;
  button.onClick.SetListener([this] { clicked_ = true; });
  button.SetActive(true);
  co_await WaitUntil([this] { return clicked_; });
  button.onClick.RemoveAllListeners();
  button.SetActive(false);
}

Sequence TutorialManager::PlayUntil(std::function<bool()> condition) {
  highLightBackCover->SetActive(false);
  co_await WaitUntil(std::move(condition));
  highLightBackCover->SetActive(true);
}

std::function<bool()> TutorialManager::Heard(Cue cue) const {
  return [this, cue] { return cues_.contains(cue); };
}

void TutorialManager::HideBox() const {
  if (dialogPopup->popup->activeSelf() && !dialogEffect->IsPlaying("close"))
    dialogEffect->SetTrigger("close");
}

void TutorialManager::TouchCooldown(double delay) {
  touchStopper->SetActive(true);
  cooldown_.Stop();
  cooldown_ = After(delay, [this] { touchStopper->SetActive(false); });
}

void TutorialManager::popSound() const {
  if (textBoxEffect) PlayClick();
}

void TutorialManager::Dim() const {
  highlight->SetPlainDim();
}

void TutorialManager::CallHighLight(Node& point) const {
  questClickEffect->SetActive(false);
  highLightBackCover->SetActive(true);
  highlight->SetHighlight(point, kWindowScale);
}

void TutorialManager::HighlightChanger(Node& point, bool isGacha) const {
  highlight->SetHighlight(point, isGacha ? kGachaWindowScale : kMovedWindowScale);
}

void TutorialManager::CloseHighlight() const {
  highlight->FadeOut();
}

void TutorialManager::CloseAllHighLight() const {
  highLightBackCover->SetActive(false);
  highlight->Hide();
}

}  // namespace gorvik
