#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"

namespace gorvik {

class Image;
class RewardButton;

namespace slot {
inline constexpr int kPressPower = 2;
inline constexpr int kCoins = 3;
inline constexpr int kGuardian = 4;
inline constexpr int kAuto = 5;
inline constexpr int kChargeSpeed = 6;
inline constexpr int kSpawnSpeed = 7;
// These two boost nothing: they are the waits between two free gifts.
inline constexpr int kTongsOffer = 8;
inline constexpr int kMagnetOffer = 9;
inline constexpr int kCount = 10;
}  // namespace slot

// Every boost, in numbered slots. A slot is idle, running for a time, or owned for good. The boost of the
// real estate is kept apart, since it can be extended.
class BuffManager : public Component {
 public:
  static constexpr double kOwnedTimer = 9999;

  // Resumes the boosts that the record holds.
  void OnStart();
  // Catches up with the record, after a boost has been bought or received.
  void UpdateBuff();
  void FixedUpdate() override;

  // The factor that a slot stands for: 2 while it is active, else 1.
  double ReturnBuff(int id) const { return isBuffActive[id] ? 2 : 1; }
  static bool CheckPlayerAuto(int id);
  static double ReturnDuration(int id);

  // Runs for the time of ads row `indexNum`, or of row `id` for kNone. A running slot is not extended.
  void ActivateBuff(int id, int indexNum);
  void UnActivateBuff(int id);
  // Ends a slot and frees its offer.
  void EndBuff(int id);
  // Deducts the time spent away from the game.
  void RemoveBuffTimer(double seconds);

  // Extends the real-estate boost by an hour.
  void AddBoosterTimer();
  double ReturnBuildingBoost() const { return onBuildingBoost ? 2 : 1; }

  static std::string ConvertToMinutesAndSeconds(double totalSeconds);

  std::array<bool, slot::kCount> isBuffActive{};
  // Seconds left. A float would drift, counting hours in fixed steps.
  std::array<double, slot::kCount> timer{};
  bool onBuildingBoost = false;
  double buildingBoostTimer = 0;

  // By slot. The first two slots have no offer.
  std::vector<RewardButton*> rvBtns;
  // The picture on the power-up button, and its forms by the number of power-ups that are active.
  Image* onPageBtn = nullptr;
  std::vector<std::string> rvIconSprites;

 private:
  bool IsRunning(int id) const { return isBuffActive[id] && !CheckPlayerAuto(id); }
  void ReadSlot(int id);
  void Run(int id, double seconds);
  void ApplyBuff(int id);
  void PowerUpIconUpdate();

  void ResumeBuildingBoost();
  void RunBuildingBoost(double seconds);
  void StepBuildingBoost();
  void EndBuildingBoost();
};

}  // namespace gorvik
