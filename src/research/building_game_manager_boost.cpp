/*
 * Shows how long the production boost still runs, on the page's button and in a popup with a
 * gauge. The time itself is kept by the buff manager, and these methods only read it.
 */
#include <algorithm>

#include "data/shared_texts.h"
#include "data/text.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/buff_manager.h"
#include "research/building_game_manager.h"
#include "ui/menu_support.h"
#include "ui/time_text.h"

namespace gorvik {
namespace {

constexpr int kHour = 3600;
constexpr float kLongestBoost = 3 * kHour;

// A timer that has run below zero counts as no time left.
float BoostSeconds() {
  return static_cast<float>(std::max(0.0, Hub().buffManager->buildingBoostTimer));
}

}  // namespace

void BuildingGameManager::OnBuffPage() {
  PlayClick();
  buffPopup->SetActive(true);
  Hub().SetUIBoolean([this] { ExitBuffPage(); });
}

void BuildingGameManager::ExitBuffPage() {
  PlayClick();
  buffPopup->SetActive(false);
  Hub().PopBackStack();
}

void BuildingGameManager::SetBuffPage() const {
  // The video is closed off while more than 10800 - 3600 = 7200 seconds remain; at exactly two
  // hours it is open.
  unalbeRVBtn->SetActive(BoostSeconds() > kLongestBoost - kHour);
  activateBuffBtn->SetActive(BoostSeconds() > 0);
}

void BuildingGameManager::SetBuffTimer(const std::string& timer) {
  SetBuffPage();
  buffCountdown->SetText(timer);
  // 5400 seconds fill half the gauge.
  buffGauge->fillAmount = std::min(BoostSeconds() / kLongestBoost, 1.0f);
}

void BuildingGameManager::SetBtnTimer() {
  buffBtnCountdown->SetText(HoursMinutesSeconds(BoostSeconds()));
}

void BuildingGameManager::ShowBoostOff() {
  activatePopupIcon->SetActive(false);
  SetBuffTimer(Tr(kSecondsLeftText, "0"));
  SetBtnTimer();
  UpdateContetns();
}

}  // namespace gorvik
