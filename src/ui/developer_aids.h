#pragma once

#include <string>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Shows how much memory the process holds.
class MemoryStatsScript : public Component {
 public:
  void Update() override;

  Text* statsText = nullptr;
};

// Logs what each touch lands on.
class UIRaycastHandler : public Component {
 public:
  void Update() override;
};

// Writes test coupons to the developers' database. The coupons that players redeem are the server's.
class CouponManager : public Component {
 public:
  void Start() override;

  void GenerateAndSaveCoupon(const std::string& couponCode, float discountPercentage) const;
  void TestCode() const { GenerateAndSaveCoupon("TEST", 50); }

 private:
  bool databaseReady_ = false;
};

}  // namespace gorvik
