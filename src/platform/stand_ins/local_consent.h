#pragma once

#include <functional>

#include "platform/ads.h"
#include "platform/stand_ins/stand_in.h"

namespace gorvik {

class ConsentPresenter {
 public:
  virtual ~ConsentPresenter() = default;
  // Shows the form, and hides it again when it calls `answer`.
  virtual void ShowForm(std::function<void(bool consents)> answer) = 0;
};

// Asks players in Europe once and keeps the answer. House ads are shown whichever it is.
class LocalConsent : public StandIn, public ConsentService {
 public:
  static constexpr const char* kFileName = "Consent.txt";

  using StandIn::StandIn;

  void Update(bool pretendEurope, Completion done) override;
  void ShowFormIfRequired(Completion dismissed) override;
  void ShowPrivacyOptionsForm(Completion dismissed) override;
  bool CanRequestAds() const override { return requirement_ != PrivacyOptions::Unknown && !MustAsk(); }
  PrivacyOptions PrivacyOptionsRequirement() const override { return requirement_; }

  // Whoever sets this clears it before going. Without one, the form fails.
  ConsentPresenter* presenter = nullptr;

 private:
  bool MustAsk() const;

  PrivacyOptions requirement_ = PrivacyOptions::Unknown;
};

}  // namespace gorvik
