/*
 * Compile-time constants that must equal the ids in the goods table: a number changed on one side
 * alone still compiles, but comparisons then miss the row.
 */
#pragma once

// The ids of the goods table that the code has to tell apart.
namespace gorvik::goods {

inline constexpr int kCoin = 101;
inline constexpr int kGem = 201;
inline constexpr int kGuardianTicket = 202;
inline constexpr int kFootTicket = 203;
inline constexpr int kArtifactTicket = 204;

inline constexpr int kHeart = 301;
inline constexpr int kJunk = 302;
inline constexpr int kGum = 303;
inline constexpr int kTongs = 304;
inline constexpr int kMagnet = 305;
inline constexpr int kToothpaste = 306;
inline constexpr int kStar = 307;
inline constexpr int kPhone = 308;
inline constexpr int kSnakeToken = 309;
inline constexpr int kRice = 310;
inline constexpr int kBookToken = 311;
inline constexpr int kBook = 312;

// Owned for good.
inline constexpr int kNoAds = 701;
// The numbers have gaps, as here between 701 and 803, so they cannot serve as list indexes or be
// counted through.
inline constexpr int kSpawnBoost = 803;
inline constexpr int kAutoSellBoost = 804;
inline constexpr int kChargeBoost = 805;
inline constexpr int kPowerBoost = 901;
inline constexpr int kCoinBoost = 902;
inline constexpr int kGuardianBoost = 903;
inline constexpr int kGumBoost = 904;
inline constexpr int kGumStoreStep = 905;

}  // namespace gorvik::goods
