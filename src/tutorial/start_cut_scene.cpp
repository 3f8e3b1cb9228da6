/*
 * Shows the pictures one by one and then hands over to the tutorial. It needs at least one page,
 * since TurnPage compares the next index with the size.
 */
#include "tutorial/start_cut_scene.h"

#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr double kHoldSeconds = 0.4;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void StartCutScene::Start() {
  nextBtn->onClick.SetListener([this] { TurnPage(); });
  HoldPage();
}

void StartCutScene::TurnPage() {
  PlayClick();
  if (page_ + 1 == pages.size()) return Finish();
  pages[page_]->SetActive(false);
  pages[++page_]->SetActive(true);
  HoldPage();
}

// A double tap must not skip a picture.
void StartCutScene::HoldPage() {
  nextBtn->SetActive(false);
  After(kHoldSeconds, [this] { nextBtn->SetActive(true); });
}

void StartCutScene::Finish() {
  // Taps end here, so Finish cannot run again during the fade.
  nextBtn->SetActive(false);
  Hub().CompleateStartCutScene();
  Hub().StartTutorial();
  tween::Fade(*myAlpha, 0, kFadeSeconds).OnComplete([this] { SetActive(false); });
}

}  // namespace gorvik
