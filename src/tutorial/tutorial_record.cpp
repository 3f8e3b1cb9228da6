/*
 * Opens and closes the guide to the records and lets the player retire its question buttons.
 * Opening puts a close action on the hub's back stack, and ExitPageRecord takes it off again.
 * StopAction notes the choice in recordGuide, which SetPopup reads at the next start, and then
 * points out the tab where the guide can still be found.
 */
#include "tutorial/tutorial_record.h"

#include <array>

#include "core/bonus_record_checker.h"
#include "data/data_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/bottom_menu_button.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

std::array<Button*, 2> QuestionButtons() {
  return {Hub().bonusRecord->normalQuestionBtn, Hub().bonusRecord->newRecordQuestionBtn};
}

}  // namespace

void TutorialRecord::SetPopup() {
  nextBtn->onClick.SetListener([this] { ExitPageRecord(); });
  guideBtn->onClick.SetListener([this] { OnPageRecord(); });
  // Comes after the first two bindings because guideBtn must still open the guide, and nextBtn
  // close it, once the question buttons are retired.
  if (Record().otherData.recordGuide == 1) return HideStoppedButtons();
  for (Button* question : QuestionButtons()) {
    question->onClick.SetListener([this] {
      if (!RefusedByTutorial()) OnPageRecord();
    });
  }
  stopViewBtn->onClick.SetListener([this] { StopAction(); });
}

void TutorialRecord::OnPageRecord() {
  popup->SetActive(true);
  PlayClick();
  Hub().SetUIBoolean([this] { ExitPageRecord(); });
}

void TutorialRecord::ExitPageRecord() const {
  popup->SetActive(false);
  PlayClick();
  Hub().PopBackStack();
}

void TutorialRecord::HideStoppedButtons() const {
  for (const Button* question : QuestionButtons()) question->SetActive(false);
  stopViewBtn->SetActive(false);
}

void TutorialRecord::StopAction() {
  Record().otherData.recordGuide = 1;
  popup->SetActive(false);
  HideStoppedButtons();

  TutorialManager& tutorial = *Hub().tutorialManager;
  Node& tab = Menu().bottomMenuButtons[BottomMenuManager::kVehiclePage]->node();
  guidePointer->SetPosition(tab.position());
  guidePointer->SetActive(true);
  tutorial.CallHighLight(tab);
  tutorial.touchBtn->SetActive(true);
  // One tap anywhere ends the pointing. The capture refers to the hub's manager itself, so it
  // still holds after this method has returned.
  tutorial.touchBtn->onClick.SetListener([this, &tutorial] {
    tutorial.CloseAllHighLight();
    tutorial.touchBtn->SetActive(false);
    guidePointer->SetActive(false);
  });
}

}  // namespace gorvik
