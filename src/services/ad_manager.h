#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace gorvik {

class Ad;
struct AdEvents;
enum class AdKind;

// The ads service and its consent form. It outlives the scenes, and holds at most one ad of each kind.
class AdManager : public Component {
 public:
  // Set to 1 once the consent service has failed, after which the privacy options are no longer offered.
  static constexpr const char* kConsentFailedKey = "GDPR";

  static inline AdManager* inst = nullptr;

  ~AdManager() override;
  void OnCreate() override;

  // Starts the service and asks for consent, unless the player has bought the ads away.
  void OnStart();
  static bool ReturnNoAdsCountry();
  static void OnConsentFailed();

  void LoadRewardedAd();
  bool CanShowRewardedAd() const;
  // `onReward` runs a second after a video that was watched to its end.
  void ShowAd(std::function<void()> onReward);

  void LoadISAds();
  void ShowIS();
  // The game goes on behind an interstitial, so whatever is timed should wait for this to end.
  bool IsShowingIS() const { return showingIS_; }

  void LoadOpenAds();
  void ShopAppOpenAds();

  void CreateBannerView();
  void DestroyBanner();

  // Developers' switches: use the service's sample units and, with that, pretend to be in Europe.
  bool TESTMODE = false;
  bool EEATEST = false;

 private:
  void OnConsentInfoUpdated(bool updated);
  void Load(AdKind kind, const std::string& unit, std::shared_ptr<Ad>& holder);
  void Show(std::shared_ptr<Ad>& holder, AdEvents events);
  std::string UnitId(const std::string& name) const;
  Sequence PayReward(std::function<void()> onReward);

  std::shared_ptr<Ad> rewardedAd_;
  std::shared_ptr<Ad> interstitialAd_;
  std::shared_ptr<Ad> appOpenAd_;
  bool showingIS_ = false;
};

}  // namespace gorvik
