#include "ui/battery_save_mode_manager.h"

#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "progression/news_page.h"
#include "services/database_manager.h"
#include "tutorial/dialog_popup.h"
#include "tutorial/tutorial_manager.h"
#include "ui/battery_save_mode_popup.h"

namespace gorvik {
namespace {

// Two of the mini-games can be played by keys alone.
constexpr std::array kSteeringKeys = {Key::Up, Key::Down, Key::Left, Key::Right,
                                      Key::W,  Key::A,    Key::S,    Key::D};

bool IsPlayerActive() {
  const Input& input = Input::current();
  return input.touchCount() > 0 ||
         std::ranges::any_of(kSteeringKeys, [&](Key key) { return input.KeyDown(key); });
}

// The opening, the newspaper and the tutorial's lines are read at the player's own pace.
bool IsStoryShowing() {
  const GameManager& hub = Hub();
  return hub.startCutScene->activeInHierarchy() || hub.newsPage->canvas->activeInHierarchy() ||
         hub.tutorialManager->dialogPopup->popup->activeInHierarchy();
}

}  // namespace

// The five idle minutes begin once the title page and any story are over.
void BatterySaveModeManager::Update() {
  if (!Hub().onPlay || !DatabaseManager::inst->closeTitleCheck) return;
  const bool saving = Hub().onBatterySaveMode;
  if (!saving && IsStoryShowing()) {
    timer = kSecondsToSaver;
    return;
  }
  timer -= kFrameTime;
  if (IsPlayerActive()) timer = saving ? kSecondsToSleep : kSecondsToSaver;
  popup->sleepMode->SetActive(saving && timer < 0);
  if (!saving && timer < 0) OnPage();
}

void BatterySaveModeManager::OnPage() {
  timer = kSecondsToSleep;
  popup->SetActive(true);
  popup->OnStart();
}

void BatterySaveModeManager::AddToTally(double coins) const {
  popup->payStack += coins;
}

}  // namespace gorvik
