#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/date_time.h"
#include "platform/ads.h"
#include "platform/stand_ins/stand_in.h"

namespace gorvik {

// Draws the house card and the banner. The card shows HouseAds::SecondsLeft and calls CloseCard.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void ShowCard(AdKind kind) = 0;
  virtual void HideCard() = 0;
  virtual void SetBannerVisible(bool visible) = 0;
};

// Every ad is our own card with a countdown. Closing it early forfeits a reward.
class HouseAds : public StandIn, public AdsService {
 public:
  static constexpr double kCardSeconds = 5;

  using StandIn::StandIn;

  void Initialize() override { ++timesInitialized; }
  void Load(AdKind kind, const std::string& unit, Loaded done) override;
  void ShowBanner(const std::string& /*unit*/) override { SetBannerVisible(IsUp()); }
  void HideBanner() override { SetBannerVisible(false); }
  void SetMetaData(const std::string& category, const std::string& key, const std::string& value) override {
    metaData_[{category, key}] = value;
  }

  // Empty if it was never set.
  std::string MetaData(const std::string& category, const std::string& key) const {
    const auto found = metaData_.find({category, key});
    return found != metaData_.end() ? found->second : "";
  }

  bool IsCardShowing() const { return card_.has_value(); }
  bool IsBannerShowing() const { return bannerVisible_; }
  double SecondsLeft() const;
  void CloseCard();

  // Whoever sets this clears it before going. Without one, a full-screen ad fails to show.
  AdPresenter* presenter = nullptr;
  int timesInitialized = 0;

 private:
  class HouseAd;

  struct Card {
    AdKind kind;
    AdEvents events;
    DateTime shownAt;
  };

  void ShowCard(AdKind kind, const AdEvents& events);
  void SetBannerVisible(bool visible);

  std::optional<Card> card_;
  bool bannerVisible_ = false;
  std::map<std::pair<std::string, std::string>, std::string> metaData_;
};

}  // namespace gorvik
