#pragma once

// The ids of the texts that several features show. A feature's own stand at the top of the file that uses
// them.
namespace gorvik {

inline constexpr int kOkText = 1020001;
inline constexpr int kFreeText = 231016;
inline constexpr int kNoInternetText = 900027;
inline constexpr int kCoinsGainedText = 900023;
inline constexpr int kChargeTimeText = 310004;
inline constexpr int kMinutesAndSecondsText = 900007;
inline constexpr int kSecondsLeftText = 900008;

}  // namespace gorvik
