/*
 * Settles whether the player must be asked for consent and keeps the answer in a file. Update sets
 * the requirement, and MustAsk combines it with that file's existence, so either answer stops the
 * automatic form from returning.
 */
#include "platform/stand_ins/local_consent.h"

#include "platform/platform.h"

namespace gorvik {

void LocalConsent::Update(bool pretendEurope, Completion done) {
  Later([=, this](bool up) {
    const bool inEurope = pretendEurope || IsEuropeanRegion(platform_.device.region);
    // While the service is down the earlier requirement stands; before a first success that is
    // Unknown, which keeps CanRequestAds false.
    if (up) requirement_ = inEurope ? PrivacyOptions::Required : PrivacyOptions::NotRequired;
    done(up);
  });
}

void LocalConsent::ShowFormIfRequired(Completion dismissed) {
  if (MustAsk()) return ShowPrivacyOptionsForm(std::move(dismissed));
  Later(std::move(dismissed));
}

void LocalConsent::ShowPrivacyOptionsForm(Completion dismissed) {
  Later([=, this](bool up) {
    if (!up || !presenter) return dismissed(false);
    presenter->ShowForm([=, this](bool consents) {
      dismissed(platform_.files.Write(kFileName, consents ? "granted" : "refused"));
    });
  });
}

bool LocalConsent::MustAsk() const {
  return requirement_ == PrivacyOptions::Required && !platform_.files.Exists(kFileName);
}

}  // namespace gorvik
