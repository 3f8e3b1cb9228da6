/*
 * Puts a card of our own in place of each full-screen ad and reports its course through the ad's
 * events. Load makes the ad, Show asks for the card in a deferred callback, and CloseCard settles
 * the reward. At most one card is up, held in card_.
 */
#include "platform/stand_ins/house_ads.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"

namespace gorvik {

class HouseAds::HouseAd : public Ad, public std::enable_shared_from_this<HouseAd> {
 public:
  HouseAd(HouseAds& service, AdKind kind) : service_(service), kind_(kind) {}

  bool CanShow() const override { return !shown_; }
  std::string SourceName() const override { return "house"; }

  void Show(AdEvents events) override {
    // An ad shows once; a second Show finds the flag set and ends in failedToShow.
    const bool fresh = !std::exchange(shown_, true);
    service_.Later([&service = service_, kind = kind_, self = weak_from_this(), fresh,
                    events = std::move(events)](bool up) {
      // The callback holds the ad weakly, so one released in the meantime shows nothing and fires
      // no event.
      if (self.expired()) return;
      if (up && fresh && service.presenter && !service.IsCardShowing()) return service.ShowCard(kind, events);
      if (events.failedToShow) events.failedToShow();
    });
  }

 private:
  HouseAds& service_;
  AdKind kind_;
  bool shown_ = false;
};

void HouseAds::Load(AdKind kind, const std::string& /*unit*/, Loaded done) {
  Later([=, this](bool up) { done(up ? std::make_shared<HouseAd>(*this, kind) : nullptr); });
}

void HouseAds::ShowCard(AdKind kind, const AdEvents& events) {
  card_ = Card{kind, events, platform_.clock->UtcNow()};
  presenter->ShowCard(kind);
  if (events.opened) events.opened();
  if (events.paid) events.paid({.micros = 0, .currency = "USD"});
}

double HouseAds::SecondsLeft() const {
  if (!card_) return 0;
  // A card shown 2 seconds ago has 3 left, one shown 9 seconds ago has 0. If the clock is set
  // back, the result stays at 5.
  return std::clamp(kCardSeconds - (platform_.clock->UtcNow() - card_->shownAt), 0.0, kCardSeconds);
}

void HouseAds::CloseCard() {
  if (!card_) return;
  // Must be worked out before card_ is emptied, which in turn comes before the events, so their
  // handlers find no card showing.
  const bool earned = card_->kind == AdKind::Rewarded && SecondsLeft() == 0;
  const AdEvents events = std::exchange(card_, std::nullopt)->events;
  if (presenter) presenter->HideCard();
  if (earned && events.rewarded) events.rewarded();
  if (events.closed) events.closed();
}

void HouseAds::SetBannerVisible(bool visible) {
  bannerVisible_ = visible;
  if (presenter) presenter->SetBannerVisible(visible);
}

}  // namespace gorvik
