#include "tutorial/tutorial_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/object_drop_controller.h"
#include "data/data_manager.h"
#include "progression/mission_manager.h"
#include "progression/offline_reward_manager.h"
#include "shop/gatcha_manager.h"
#include "ui/bottom_menu_button.h"
#include "ui/burger_menu.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr double kSecondsBetweenSteps = 1;
// From this mission on, the trash falls freely and a page may have been left open.
constexpr int kFirstMissionOfFreePlay = 4;
constexpr int kFirstMissionWithTechHub = 12;

// What each mission begins with, which is what the steps before it have brought in.
constexpr std::array<int, TutorialManager::kSteps> kExposures{
    exposure::kBareField, exposure::kSelling,  exposure::kSelling, exposure::kTabs,     exposure::kThemeName,
    exposure::kThemeName, exposure::kGacha,    exposure::kGacha,   exposure::kGuardian, exposure::kChallenge,
    exposure::kChallenge, exposure::kAutoSell, exposure::kAutoSell};

struct TabUnlock {
  int page;
  int fromMission;
};

constexpr TabUnlock kTabUnlocks[] = {{BottomMenuManager::kBinPage, 4},
                                     {BottomMenuManager::kTrashPage, 6},
                                     {BottomMenuManager::kGuardianPage, 7},
                                     {BottomMenuManager::kSkillPage, 8},
                                     {BottomMenuManager::kVehiclePage, 11}};

}  // namespace

void TutorialManager::OnStart() {
  GameManager& hub = Hub();
  hub.offlineRewardManager->rewardPoup->SetActive(false);
  hub.objectDrop->DropStop();
  CloseAllBottomBotton();
  LockTopBar(true);
  ActiveExposureUI(exposure::kBareField);
  if (Record().nowMission == 0) Record().tutorialCnt = 0;
  MissionCheck(Record().nowMission);
  // These were drawn behind the title page, before the tutorial had locked them.
  hub.gachaManager->SetNotice();
  Menu().SetChallengeBtn();
}

void TutorialManager::MissionCheck(int mission) {
  UnSetQuestFinger();
  if (mission < 1 || mission > kSteps) return;

  if (mission >= kFirstMissionOfFreePlay) {
    Menu().CloseAllBottomMenu();
    Hub().ClearBackStack();
    Hub().objectDrop->DropStart();
  }
  UpdateMission();
  ActiveExposureUI(kExposures[mission - 1]);
  for (const auto& [page, fromMission] : kTabUnlocks) {
    if (mission >= fromMission) ActiveBottomBotton(page);
  }
  if (mission >= kFirstMissionWithTechHub) Menu().techBottomBtn->unableSign->SetActive(false);
  Run(PlayStep(mission));
}

// A mission can be claimed while the last of its script is still pointing the way.
void TutorialManager::Run(Sequence script) {
  script_.Stop();
  cues_.clear();
  UnSetFinger();
  script_ = StartSequence(std::move(script));
}

Sequence TutorialManager::PlayStep(int mission) {
  using Self = TutorialManager;
  static constexpr std::array kScripts{
      &Self::Tutorial_01, &Self::Tutorial_02, &Self::Tutorial_03, &Self::Tutorial_04, &Self::Tutorial_05,
      &Self::Tutorial_06, &Self::Tutorial_07, &Self::Tutorial_08, &Self::Tutorial_09, &Self::Tutorial_10,
      &Self::Tutorial_11, &Self::Tutorial_12, &Self::Tutorial_13};
  if (Hub().missionManager->MissionCheck(mission)) {
    // The bare field has no mission panel to claim it from.
    if (mission == 1) ActiveExposureUI(exposure::kSelling);
    co_await Wait(kSecondsBetweenSteps);
    co_return SetQuestFinger();
  }
  highLightBackCover->SetActive(true);
  if (mission > 1) co_await Wait(kSecondsBetweenSteps);
  co_await (this->*kScripts[mission - 1])();
  // The first step claims its own mission, and so has begun the second.
  if (Record().nowMission == mission) highLightBackCover->SetActive(false);
}

void TutorialManager::CompleteStep() const {
  Hub().missionManager->AddTutorialCount(1);
  SetQuestFinger();
}

void TutorialManager::CloseAllBottomBotton() {
  Menu().techBottomBtn->unableSign->SetActive(true);
  for (const BottomMenuButton* tab : Menu().bottomMenuButtons) {
    if (tab != nullptr) tab->unableSign->SetActive(true);
  }
}

void TutorialManager::LockTopBar(bool locked) {
  Hub().infoLock->SetActive(locked);
  Menu().burgerMenu->locked->SetActive(locked);
}

void TutorialManager::ActiveBottomBotton(int index) {
  Menu().bottomMenuButtons[index]->unableSign->SetActive(false);
}

// What stays is not switched off in between, which would restart its animations.
void TutorialManager::ActiveExposureUI(int id) const {
  const auto shown = std::ranges::find(exposureSet, id, &ExposureUI::id);
  for (const ExposureUI& group : exposureSet) {
    for (Node* piece : group.contents) {
      piece->SetActive(shown != exposureSet.end() && std::ranges::count(shown->contents, piece) > 0);
    }
  }
}

}  // namespace gorvik
