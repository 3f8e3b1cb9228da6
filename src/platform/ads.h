#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/completion.h"

namespace gorvik {

enum class AdKind { Rewarded, Interstitial, AppOpen };

struct AdValue {
  std::int64_t micros = 0;
  std::string currency;
};

// Any of these may be left empty. A rewarded ad watched to its end reports `rewarded`, then `closed`.
struct AdEvents {
  std::function<void()> opened;
  std::function<void(const AdValue&)> paid;
  std::function<void()> rewarded;
  std::function<void()> closed;
  std::function<void()> failedToShow;
};

// A loaded full-screen ad, good for one showing. Destroying it withdraws a showing that has not opened yet.
class Ad {
 public:
  virtual ~Ad() = default;
  virtual bool CanShow() const = 0;
  virtual void Show(AdEvents events) = 0;
  virtual std::string SourceName() const = 0;
};

class AdsService {
 public:
  // Null if no ad could be loaded.
  using Loaded = std::function<void(const std::shared_ptr<Ad>&)>;

  virtual ~AdsService() = default;
  virtual void Initialize() = 0;
  virtual void Load(AdKind kind, const std::string& unit, Loaded done) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner() = 0;
  // A setting that the ads service passes on to its networks, such as the player's consent.
  virtual void SetMetaData(const std::string& category, const std::string& key, const std::string& value) = 0;
};

enum class PrivacyOptions { Unknown, NotRequired, Required };

class ConsentService {
 public:
  virtual ~ConsentService() = default;
  // Finds out whether this player must be asked; `pretendEurope` is for trying the form elsewhere.
  virtual void Update(bool pretendEurope, Completion done) = 0;
  virtual void ShowFormIfRequired(Completion dismissed) = 0;
  virtual void ShowPrivacyOptionsForm(Completion dismissed) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual PrivacyOptions PrivacyOptionsRequirement() const = 0;
};

// Whether the two-letter region code is of a European country, the United Kingdom included.
bool IsEuropeanRegion(const std::string& region);

}  // namespace gorvik
