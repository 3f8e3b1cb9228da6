#pragma once

#include "core/reward_effects.h"
#include "events/metal_collect/slot_collect.h"

namespace gorvik {

// Carries one kind of tile reward to its counter on the page.
class TileRewardFlight : public FlyToCounter {
 public:
  TileRewardFlight(SlotCollect::ItemType type, Node& counterIcon);

  void OnEffect(double price, Vec2 start, bool onSound);

 private:
  SlotCollect::ItemType type_;
};

// The amount that floats up from a broken tile while its reward flies off.
class MetalCollectEffext : public Component {
 public:
  static constexpr const char* kPoolKey = "MetalCollectEffect";

  // `onSound` is for the arrival at the counter.
  static void ShowFor(const SlotCollect& tile, bool onSound);
  void ReturnObject() const;

  Text* priceText = nullptr;
};

}  // namespace gorvik
