#include "progression/offline_reward_manager.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/date_time.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/fever_manager.h"
#include "progression/time_stamp.h"
#include "research/building_game_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kHoursAwayText = 900017;
constexpr int kHoursAndMinutesAwayText = 900018;

constexpr const char* kLeftAtKey = "OfflineTime";
constexpr const char* kLastSaleKey = "AvgTime";

constexpr double kLongestUnpaidSeconds = 60;
constexpr float kPriceExponent = 1.2f;
// An absent player earns this many times less than one who sells every load.
constexpr double kAbsenceDivisor = 3;
constexpr float kCoinFlightSeconds = 0.2f;
constexpr double kClosingSeconds = 1.5;

// What the wallet will make of these coins when they land.
std::string TextWithBonuses(double coins) {
  return Currency::ToCurrencyString(Hub().ReturnCoinsWithBonus(coins));
}

std::string TimeAwayText(int seconds) {
  const int hours = seconds / DateTime::kSecondsPerHour;
  const int minutes = seconds % DateTime::kSecondsPerHour / DateTime::kSecondsPerMinute;
  return hours > 0 && minutes == 0 ? Tr(kHoursAwayText, hours) : Tr(kHoursAndMinutesAwayText, hours, minutes);
}

double GramsPerSecond(const Themes::Theme& theme, const Bins::Bin& bin) {
  const Trashs& kinds = Data().trash;
  double grams = 0;
  for (const int id : theme.using_trash) {
    const Trashs::Trash* trash = kinds.ReturnToID(id);
    if (!trash || !Contains(Record().unlocked_Trash, kinds.ReturnThisIndex(id))) continue;
    if (Contains(bin.ignore_trash_arr, id)) continue;
    grams += Hub().ReturnWeight(trash->ReturnWeight()) / trash->ReturnSpeed();
  }
  return grams;
}

}  // namespace

void OfflineRewardManager::StampOfflineTime() {
  StampTime(kLeftAtKey);
}

void OfflineRewardManager::OnStart() {
  StampTime(kLastSaleKey);
  isOn = true;
  CheckOfflineReward();
}

void OfflineRewardManager::CheckOfflineReward() {
  if (Hub().onTutorial) return;
  const bool granted = GrantAbsence(SecondsSinceStamp(kLeftAtKey));
  if (!granted && Record().otherData.tutorialCompleate > 0) Hub().isStartComplete = true;
}

void OfflineRewardManager::CheckBackgroundReward(float timer) {
  // Until OnStart has run, the stamp still covers this absence.
  if (isOn && !Hub().onTutorial) GrantAbsence(timer);
}

void OfflineRewardManager::OnApplicationFocus(bool focused) {
  if (isOn) StampTime(focused ? kLastSaleKey : kLeftAtKey);
}

bool OfflineRewardManager::GrantAbsence(double seconds) {
  // No save may hold both the grant and the absence, or a crash would have it paid twice.
  StampOfflineTime();
  if (seconds <= kLongestUnpaidSeconds) return false;
  const int paidSeconds = std::min(ToInt(seconds), kLongestPaidSeconds);
  GetReward(paidSeconds);
  Hub().buildingGameManager->OfflineReward(static_cast<float>(ToInt(seconds)));
  Hub().buildingGameManager->GetOfflineReward(0);
  for (float& cooldown : Record().otherData.timers) cooldown -= static_cast<float>(paidSeconds);
  return true;
}

void OfflineRewardManager::GetReward(int totalSecond) {
  closing_.Stop();
  // The tutorial withdraws an offer by hiding the popup.
  if (!rewardPoup->popup->activeSelf()) {
    coinsOnOffer_ = secondsOnOffer_ = 0;
    ownsBackLock_ = !Hub().backBtnLock;
  }
  coinsOnOffer_ += ReturnOfflineRewardOneSecond() * totalSecond;
  secondsOnOffer_ += totalSecond;

  rewardPoup->totalTime->SetText(TimeAwayText(secondsOnOffer_));
  rewardPoup->totalReward->SetText(TextWithBonuses(coinsOnOffer_));
  rewardPoup->getReward->onClick.SetListener([this] { Take(1); });
  rewardPoup->getBonusReward->onClick.SetListener(
      [this] { Hub().RewardEvent([this] { Take(kVideoFactor); }, "오프라인보상3배"); });
  SetButtonsLive(true);
  Hub().backBtnLock = true;
  // Over whatever was left open.
  rewardPoup->popup->SetAsLastSibling();
  rewardPoup->popup->SetActive(true);
}

void OfflineRewardManager::Take(int factor) {
  if (std::exchange(secondsOnOffer_, 0) == 0) return;
  GameManager& hub = Hub();
  const double coins = std::exchange(coinsOnOffer_, 0) * factor;
  hub.PopSound(clip::kClick);
  rewardPoup->getReward->onClick.RemoveAllListeners();
  rewardPoup->getBonusReward->onClick.RemoveAllListeners();
  // The popup stays a moment longer, and comes back from behind a video: its buttons show they are spent.
  SetButtonsLive(false);
  hub.coinEffect->OnEffect(coins, hub.bottomMenuManager->node(), *hub.coinOverEffectParent,
                           kCoinFlightSeconds);
  hub.ErrorPopup(Tr(kCoinsGainedText, TextWithBonuses(coins)));
  closing_ = After(kClosingSeconds, [this] { Closer(); });
}

void OfflineRewardManager::SetButtonsLive(bool live) const {
  for (Button* button : {rewardPoup->getReward, rewardPoup->getBonusReward}) button->SetInteractable(live);
}

void OfflineRewardManager::Closer() {
  // Again, because after a long absence the clock catches up a second late.
  StampOfflineTime();
  if (ownsBackLock_) Hub().backBtnLock = false;
  rewardPoup->popup->SetActive(false);
  Hub().isStartComplete = true;
}

double OfflineRewardManager::ReturnOfflineRewardOneSecond() const {
  const DataManager& data = Data();
  const std::vector<int>& unlocked = Record().unlocked_Bin;
  const Bins::Bin& bin = NearestRow(data.bin.listbinRow, unlocked.empty() ? 0 : unlocked.back());
  const Themes::Theme* theme = data.theme.ReturnToID(data.theme.ReturnIdToBinID(bin.id));
  if (!theme) return 0;
  const auto& loads = data.common.offline_count_bin;
  const size_t position = data.theme.ReturnIndexToBinID(bin.id) - 1;
  // A bigger bin gathers for more seconds before it is sold, and the price grows faster than the weight.
  const double secondsPerLoad = std::max(loads[std::min(position, loads.size() - 1)], 1);
  return std::pow(GramsPerSecond(*theme, bin) * secondsPerLoad, static_cast<double>(kPriceExponent)) /
         secondsPerLoad / kAbsenceDivisor;
}

void OfflineRewardManager::SetAverageIncome(double sellPrice) {
  if (Hub().feverManager->onNow) return;
  const double seconds = SecondsSinceStamp(kLastSaleKey);
  StampTime(kLastSaleKey);
  if (seconds > 0) {
    std::vector<double>& rates = Record().averageIncome;
    double& worst = *std::ranges::min_element(rates);
    worst = std::max(worst, sellPrice / seconds);
    std::ranges::sort(rates);
  }
  Data().SaveData();
}

}  // namespace gorvik
