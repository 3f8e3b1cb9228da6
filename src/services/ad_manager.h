#pragma once

#include <functional>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The ads service and its consent form. It outlives the scenes.
// Not built yet.
class AdManager : public Component {
 public:
  static inline AdManager* inst = nullptr;

  AdManager() { inst = this; }
  ~AdManager() override { inst = nullptr; }

  void OnStart();
  void LoadISAds();
  void ShowIS();
  void LoadRewardedAd();
  bool CanShowRewardedAd() const;
  void ShowAd(std::function<void()> onReward);
  void CreateBannerView();
  void HideBanner();
  void DestroyBanner();
};

}  // namespace gorvik
