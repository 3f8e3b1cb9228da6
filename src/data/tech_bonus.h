#pragma once

namespace gorvik {

// The research_type of a research, and the buff_type of a collection set (the last uses 301 to 303 only).
enum class ResearchType {
  kMaxHeartCount = 101,
  kHeartCharge = 102,
  kJunkBonus = 103,
  kMaxTongCount = 104,
  kTongCharge = 105,
  kTechUpgradeTimer = 201,
  kMaxChewCount = 202,
  kMaxChewPercentage = 203,
  kTrashWeight = 301,
  kTrashTime = 302,
  kPressPower = 303,
  kRandomAddCount = 304,
  kDiscountTouch = 305,
  kPressPowerUp = 306,
  kChallengeModeTime = 307,
  kSellMaxWeight = 308,
};

// The sums of the player's research and collection sets, rebuilt by DataManager::SetPlayerTechBonus.
struct TechBonus {
  // Amounts that are added.
  int maxHeartCount = 0;
  int maxTongCount = 0;
  double maxChewCount = 0;
  int randomAddCount = 0;
  int pressPowerUp = 0;

  // Percentages.
  double heartCharge = 0;
  double tongCharge = 0;
  double junkBonus = 0;
  double techUpgradeTimer = 0;
  double maxChewPercentage = 0;
  double trashWeight = 0;
  double trashTime = 0;
  double pressPower = 0;
  double sellMaxWeight = 0;

  // Hundredths of a second.
  double discountTouch = 0;
  double challengeModeTime = 0;
};

}  // namespace gorvik
