/*
 * Loads and shows rewarded, interstitial, app-open and banner ads, reports what some of them earn,
 * and asks for consent at the start. Apart from banners, a loaded ad waits in a holder for its
 * kind: Load empties the holder and refills it when an ad arrives, and Show plays it with a time
 * limit on its opening. A rewarded ad leads to PayReward, or to GiveUpOnReward when it fails or is
 * closed early. Full-screen ads that the player did not ask for must pass AllowsUnaskedAds before
 * they are shown.
 */
#include "services/ad_manager.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/log.h"
#include "events/challenge_mode_manager.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "services/option_manager.h"

namespace gorvik {
namespace {

constexpr double kRewardDelay = 1;
constexpr double kOpeningSeconds = 2;
constexpr size_t kThemesBeforeUnaskedAds = 2;
constexpr float kMicrosPerUnit = 1e6f;

AdsService& Ads() {
  return Platform::current().services.ads;
}

bool OwnsNoAds() {
  return Record().otherData.playerNoAds != 0;
}

// Whether this player may be shown a full-screen ad that they did not ask for.
bool AllowsUnaskedAds() {
  return !AdManager::ReturnNoAdsCountry() && Record().unlocked_Theme.size() >= kThemesBeforeUnaskedAds &&
         !OwnsNoAds();
}

std::function<void(const AdValue&)> HandleAdPaidEvent(const Ad& ad) {
  // The source name is copied now, so the callback does not need the ad itself later. The amount
  // arrives in millionths: 2500000 micros become 2.5.
  return [network = ad.SourceName()](const AdValue& value) {
    Platform& platform = Platform::current();
    platform.services.attribution.TrackAdRevenue({.source = platform.settings.Text("ads.revenueSource"),
                                                  .amount = static_cast<float>(value.micros) / kMicrosPerUnit,
                                                  .currency = value.currency,
                                                  .network = network});
  };
}

// The challenge's reward buttons are locked from the tap until the reward, which now will not come.
void GiveUpOnReward() {
  // An ad can end while no game is running, so the instance is tested before the hub is used.
  if (GameManager::instance) Hub().challengeMode->onBtn = false;
}

}  // namespace

AdManager::~AdManager() {
  // A newer manager may already have put itself into `inst`, and then it must stay there.
  if (inst == this) inst = nullptr;
}

void AdManager::OnCreate() {
  inst = this;
  const Settings& settings = Platform::current().settings;
  TESTMODE = settings.Flag("ads.testMode");
  EEATEST = settings.Flag("ads.eeaTest");
}

void AdManager::OnStart() {
  if (OwnsNoAds()) return;
  Ads().Initialize();
  Platform& platform = Platform::current();
  if (!platform.device.internetReachable) return;
  platform.services.consent.Update(TESTMODE && EEATEST,
                                   Guard([this](bool updated) { OnConsentInfoUpdated(updated); }));
}

void AdManager::OnConsentInfoUpdated(bool updated) {
  if (!updated) return OnConsentFailed();
  ConsentService& consent = Platform::current().services.consent;
  // OnStart has already called Initialize, so nothing is left to do if ads may be requested.
  if (consent.CanRequestAds()) return;
  consent.ShowFormIfRequired(Guard([&consent](bool answered) {
    if (!answered) return OnConsentFailed();
    if (consent.CanRequestAds()) Ads().Initialize();
  }));
}

void AdManager::OnConsentFailed() {
  LogWarning("the consent service failed");
  Platform::current().preferences.SetInt(kConsentFailedKey, 1);
  if (GameManager::instance) Hub().optionManager->CloseGDPR();
}

bool AdManager::ReturnNoAdsCountry() {
  const std::string& region = Platform::current().device.region;
  return region == "KR" || region == "US" || region == "JP";
}

std::string AdManager::UnitId(const std::string& name) const {
  // In test mode "rewardedUnit" is read from ads.samples.rewardedUnit, otherwise from
  // ads.rewardedUnit.
  return Platform::current().settings.Text((TESTMODE ? "ads.samples." : "ads.") + name);
}

void AdManager::Load(AdKind kind, const std::string& unit, std::shared_ptr<Ad>& holder) {
  // Emptied at once, so the old ad cannot be shown while a new one loads; after a failed load it
  // stays empty. The callback refers to the holder itself, which must therefore outlive the
  // request.
  holder.reset();
  Ads().Load(kind, unit, Guard([&holder, unit](const std::shared_ptr<Ad>& ad) {
               if (!ad) return LogInfo("no ad could be loaded for " + unit);
               holder = ad;
             }));
}

// An ad that does not open soon has failed, or a silent service would keep the game waiting for good.
void AdManager::Show(std::shared_ptr<Ad>& holder, AdEvents events) {
  // Copied before the handler is replaced below. It is called without a test, so callers must
  // supply it, and `holder` must not be empty.
  const auto failed = events.failedToShow;
  SequenceHandle patience = After(kOpeningSeconds, [&holder, shown = std::weak_ptr(holder), failed] {
    // By now the holder may contain a newer ad, which must not be dropped, so it is reset just
    // when it still holds the one that was shown.
    if (holder == shown.lock()) holder.reset();
    failed();
  });
  events.opened = [patience]() mutable { patience.Stop(); };
  events.failedToShow = [patience, failed]() mutable {
    patience.Stop();
    failed();
  };
  holder->Show(std::move(events));
}

void AdManager::LoadRewardedAd() {
  Load(AdKind::Rewarded, UnitId("rewardedUnit"), rewardedAd_);
}

bool AdManager::CanShowRewardedAd() const {
  return rewardedAd_ && rewardedAd_->CanShow();
}

void AdManager::ShowAd(std::function<void()> onReward) {
  if (!CanShowRewardedAd()) {
    GiveUpOnReward();
    return LoadRewardedAd();
  }
  // Shared by the two callbacks below, so that closing the ad after the reward does not count as
  // giving up.
  const auto earned = std::make_shared<bool>(false);
  const auto pay = [this, earned, onReward = std::move(onReward)] {
    *earned = true;
    if (GameManager::instance) Hub().StartSequence(PayReward(onReward));
  };
  const auto close = [earned] {
    if (!*earned) GiveUpOnReward();
  };
  Show(rewardedAd_, {.paid = HandleAdPaidEvent(*rewardedAd_),
                     .rewarded = Guard(pay),
                     .closed = close,
                     .failedToShow = GiveUpOnReward});
}

// `onReward` is taken by value because the coroutine is suspended for a second, and a reference
// could dangle by then. The next ad is requested before the reward runs.
Sequence AdManager::PayReward(std::function<void()> onReward) {
  Hub().SetLoading(true);
  co_await Wait(kRewardDelay);
  Hub().SetLoading(false);
  LoadRewardedAd();
  onReward();
}

void AdManager::LoadISAds() {
  // Just the region is tested here. The themes and the purchase are tested in ShowIS, so an ad can
  // be ready when the player comes to qualify.
  if (!ReturnNoAdsCountry()) Load(AdKind::Interstitial, UnitId("interstitialUnit"), interstitialAd_);
}

void AdManager::ShowIS() {
  if (!AllowsUnaskedAds()) return;
  if (!interstitialAd_ || !interstitialAd_->CanShow()) return LogInfo("Interstitial ad is not ready yet.");
  const auto ended = Guard([this] {
    showingIS_ = false;
    LoadISAds();
  });
  // Set before Show, because a failure reported from inside it clears the flag, and setting it
  // afterwards would leave it true.
  showingIS_ = true;
  Show(interstitialAd_, {.closed = ended, .failedToShow = ended});
}

void AdManager::LoadOpenAds() {
  if (!AllowsUnaskedAds()) return;
  Load(AdKind::AppOpen, Platform::current().settings.Text("ads.appOpenUnit"), appOpenAd_);
}

void AdManager::ShopAppOpenAds() {
  // Tested again because the answer may have changed since loading. This calls the ad's own Show,
  // so the time limit above does not apply.
  if (AllowsUnaskedAds() && appOpenAd_) appOpenAd_->Show({.paid = HandleAdPaidEvent(*appOpenAd_)});
}

void AdManager::CreateBannerView() {
  if (!OwnsNoAds()) Ads().ShowBanner(UnitId("bannerUnit"));
}

void AdManager::DestroyBanner() {
  // Ownership is not tested, so a banner that is already up can also be removed after the
  // purchase.
  Ads().HideBanner();
}

}  // namespace gorvik
