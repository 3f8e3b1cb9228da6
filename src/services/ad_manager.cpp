#include "services/ad_manager.h"

namespace gorvik {

// Not built yet.
void AdManager::OnStart() {}

void AdManager::LoadISAds() {}

void AdManager::ShowIS() {}

void AdManager::LoadRewardedAd() {}

bool AdManager::CanShowRewardedAd() const {
  return false;
}

void AdManager::ShowAd(std::function<void()>) {}

void AdManager::CreateBannerView() {}

void AdManager::HideBanner() {}

void AdManager::DestroyBanner() {}

}  // namespace gorvik
