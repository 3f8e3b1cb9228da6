/*
 * Turns artifacts, research, boosts and talismans into the factors and amounts that the rest of
 * the game uses. Artifact powers are stored in ten-thousandths per level and most research bonuses
 * in hundredths; the helpers at the top scale the artifact part, limit reductions and round.
 * Nothing is cached, so each call reflects the record, the research and the boosts as they are at
 * that moment.
 */
#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"
#include "progression/buff_manager.h"

namespace gorvik {
namespace {

// The rows of the artifact table, by what each improves.
enum ArtifactRow { kCoin, kPressPercent, kWeight, kPriceCut, kSpawnTime, kGauge, kPressFlat };

// Guardian power and the chew store have always been scaled by this slightly short hundredth.
constexpr double kSinglePercent = 0.01f;

// The enum value is the position in the table, so the order of the enum and that of the table must
// stay the same.
const Artifacts::Artifact& Artifact(ArtifactRow row) {
  return Data().artifact.listartifactRow.at(row);
}

int Level(ArtifactRow row) {
  return EntryOrZero(Record().upgrade_Artifact, row);
}

// A plus power of 500 at level 3 gives 500 * 0.0001 * 3 = 0.15, a gain of 15 percent. At level 0
// the gain is zero.
double Gain(ArtifactRow row) {
  return Artifact(row).artifact_plus_power * 0.0001 * Level(row);
}

double Cut(ArtifactRow row) {
  return Artifact(row).artifact_minus_power * 0.0001 * Level(row);
}

// However many reductions add up, nothing becomes free or instant.
double Reduced(double factor) {
  // The upper limit of 1 means that a reduction can never turn into an increase.
  return std::clamp(factor, 0.01, 1.0);
}

double RoundToMultiple(double value, double stepsPerUnit) {
  // From here on a double has no fraction, and scaling it could overflow.
  if (std::abs(value) >= 1e16) return value;
  // With 10 steps per unit, 1.26 becomes 12.6, rounds to 13 and returns as 1.3.
  return RoundHalfToEven(value * stepsPerUnit) / stepsPerUnit;
}

double UpgradeCurve(double initial, double multiplier, int level, int maxLevel, double factor) {
  // Below the first level the initial value is returned without rounding.
  if (level < 1) return factor * initial;
  // An initial value of 100 with a multiplier of 11000 at level 2 gives 1.1 * 1.1 * 100 = 121 at
  // factor 1. Levels past the maximum no longer raise the result.
  return RoundHalfToEven(std::pow(multiplier * 0.0001, std::min(level, maxLevel)) * initial * factor);
}

}  // namespace

// The coin boost is not included, so a caller has to multiply it in, as SetPriceText does.
double GameManager::ReturnBonusCoin() const {
  return (Gain(kCoin) + 1) * Data().artifact.ReturnTalismanCoin();
}

double GameManager::ReturnBonusPressPower() const {
  // Artifact and research add up before anything multiplies them: a gain of 0.15 and 10 percent of
  // research make 1.25.
  return Gain(kPressPercent) + 1 + Data().techBonus.pressPower * 0.01;
}

double GameManager::ReturnPressPower(double basePower) const {
  // Flat additions join the base power first, so the percentages, the boost and the talisman
  // enlarge them too.
  const double flat = Data().techBonus.pressPowerUp + basePower +
                      Artifact(kPressFlat).artifact_plus_power * Level(kPressFlat);
  return flat * ReturnBonusPressPower() * buffManager->ReturnBuff(slot::kPressPower) *
         Data().artifact.ReturnTalismanCompress();
}

double GameManager::ReturnBonusWeight() const {
  // Only the artifact part is rounded to tenths. A gain of 0.26 becomes 1.3, and 5 percent of
  // research then makes it 1.35.
  return RoundToMultiple(Gain(kWeight) + 1, 10) + Data().techBonus.trashWeight * 0.01;
}

double GameManager::ReturnBounusGuardian() const {
  const double boost = buffManager->ReturnBuff(slot::kGuardian);
  const Guardians::Guardian* guardian = Data().guardian.ReturnGuardianFromID(Record().nowUsedGuardian);
  // Without a guardian in use, the boost alone is the factor.
  return guardian ? guardian->guardian_power * kSinglePercent * boost : boost;
}

double GameManager::ReturnWeight(double baseWeight) const {
  return RoundToMultiple(
      ReturnBonusWeight() * baseWeight * ReturnBounusGuardian() * Data().artifact.ReturnTalismanTrash(), 100);
}

double GameManager::ReturnBonusUpgradePrice() const {
  return Reduced(1 - Cut(kPriceCut));
}

double GameManager::ReturnUpgradeData(double initialValue, double multiplierValue, int upgradeCount,
                                      int maxUpgrade) const {
  return UpgradeCurve(initialValue, multiplierValue, upgradeCount, maxUpgrade, ReturnBonusUpgradePrice());
}

double GameManager::ReturnUpgradeDataBuilding(double initialValue, double multiplierValue, int upgradeCount,
                                              int maxUpgrade) const {
  return UpgradeCurve(initialValue, multiplierValue, upgradeCount, maxUpgrade, 1);
}

double GameManager::ReturnBonusTrashSpawnTimer() const {
  // The cuts are summed first and the boost divides what remains: cuts of 0.4 in all with a boost
  // of 2 give 0.6 / 2 = 0.3. The lower limit applies after the division, so a strong boost can't
  // push the time below a hundredth.
  return Reduced((1 - (Cut(kSpawnTime) + Data().techBonus.trashTime * 0.01)) /
                 buffManager->ReturnBuff(slot::kSpawnSpeed));
}

double GameManager::ReturnBonusPressCharge() const {
  return 1 - Cut(kGauge);
}

double GameManager::ReturnBonusUpgradeTimer() const {
  // Research raises this factor, whereas it lowers the two charge timers below.
  return 1 + Data().techBonus.techUpgradeTimer * 0.01;
}

double GameManager::ReturnBonusHeartChargeTimer() const {
  return Reduced(1 - Data().techBonus.heartCharge * 0.01);
}

double GameManager::ReturnBonusTongChargeTimer() const {
  return Reduced(1 - Data().techBonus.tongCharge * 0.01);
}

double GameManager::ReturnMaxGum() const {
  const TechBonus& research = Data().techBonus;
  const double store = (research.maxChewCount + Data().common.initial_chew_gauge_max) *
                       (1 + research.maxChewPercentage * kSinglePercent) *
                       Record().otherData.ReturnClusterCargoBoost() * Data().artifact.ReturnTalismanChew();
  // Each step of chewCargoSizer doubles the store: 1500 with a sizer of 3 becomes 12000. A
  // negative sizer counts as 0.
  return std::ldexp(store, std::max(0, Record().chewCargoSizer));
}

double GameManager::ReturnBonusChew() const {
  return Record().otherData.playerBuff_ClusterPower == 1 ? 2 : 1;
}

double GameManager::ReturnProduceChew(double baseChew) const {
  return ReturnBonusChew() * baseChew;
}

double GameManager::ReturnMetal(double cnt) const {
  // The bonus is a percentage on top: 50 with a junkBonus of 20 gives 10 + 50 = 60.
  return Data().techBonus.junkBonus * 0.01 * cnt + cnt;
}

}  // namespace gorvik
