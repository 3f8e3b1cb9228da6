#pragma once

#include <string>

// The figures of the press, which its rows and the status page write alike.
namespace gorvik {

namespace skill_id {

inline constexpr int kPlainPress = 4001;
inline constexpr int kCriticalChance = 4002;
inline constexpr int kCriticalPower = 4003;
inline constexpr int kSuperChance = 4004;
inline constexpr int kSuperPower = 4005;

}  // namespace skill_id

// "12.50%", at the skill's present level or that many levels above it.
std::string SkillEffectText(int skillId, int levelsMore = 0);
// "7.5s", for a gauge that gains `chargePower` in a tenth of a second.
std::string ChargeTimeText(double gauge, double chargePower);

}  // namespace gorvik
