#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class RewardButton;

namespace slot {

inline constexpr int kPressPower = 2;
inline constexpr int kCoins = 3;
inline constexpr int kGuardian = 4;
inline constexpr int kAuto = 5;
inline constexpr int kChargeSpeed = 6;
inline constexpr int kSpawnSpeed = 7;
inline constexpr int kTongsOffer = 8;
inline constexpr int kMagnetOffer = 9;
inline constexpr int kCount = 10;

}  // namespace slot

// The timed and the permanent boosts.
// Not built yet.
class BuffManager : public Component {
 public:
  void OnStart();
  double ReturnBuff(int id) const;
  void UpdateBuff();
  void ActivateBuff(int slot, int indexNum);
  void UnActivateBuff(int id);
  void RemoveBuffTimer(float seconds);

  std::vector<float> timer = std::vector<float>(slot::kCount);
  std::vector<bool> isBuffActive = std::vector<bool>(slot::kCount);
  std::vector<RewardButton*> rvBtns;
};

}  // namespace gorvik
