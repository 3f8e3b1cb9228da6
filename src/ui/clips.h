/*
 * Gives names to the positions in kFiles, so that a caller can ask for a sound by constant, as in
 * `PopSound(clip::kUpgrade)`. The constants and the array are matched by position alone: the
 * compiler does not notice when one moves without the other. Taking an entry out of the middle
 * would therefore shift the sounds of all constants after it.
 */
#pragma once

#include <array>
#include <string_view>

// The game's sounds, by their positions in kFiles.
namespace gorvik::clip {

inline constexpr int kFirstStageMusic = 0;
inline constexpr int kSale = 1;
inline constexpr int kTrashLanding = 2;
inline constexpr int kPressHit = 3;
inline constexpr int kPopup = 4;
inline constexpr int kUpgrade = 5;
inline constexpr int kFeverMusic = 6;
inline constexpr int kClick = 7;
inline constexpr int kEquip = 8;
inline constexpr int kSuccess = 9;
inline constexpr int kSwipeStart = 10;
// Position 11 has no constant, and neither have 16 and 20; their entries in the array still hold
// the later positions in place.
inline constexpr int kSwipeInfo = 12;
inline constexpr int kSwipeRemove = 13;
inline constexpr int kGachaDraw = 14;
inline constexpr int kFailure = 15;
inline constexpr int kStageMusic = 17;
inline constexpr int kReward = 18;
inline constexpr int kBuild = 19;
inline constexpr int kSwipeMerge = 21;
inline constexpr int kSwipeMove = 22;
inline constexpr int kResult = 23;
inline constexpr int kMetalLink = 24;
inline constexpr int kMetalBreak = 25;
inline constexpr int kBallLanding = 26;
inline constexpr int kBallMerge = 27;
inline constexpr int kBallShake = 28;
inline constexpr int kBallCountdown = 29;
inline constexpr int kSnakeCrash = 30;
inline constexpr int kSnakeEat = 31;
inline constexpr int kSnakeTurn = 32;
inline constexpr int kBookCollapse = 33;
inline constexpr int kBookPerfect = 34;
// The highest position, one below the array's size of 36. A further sound needs a constant, a stem
// at the end and a larger size.
inline constexpr int kBookPlace = 35;

// The stem of each position's file in assets/audio; empty where a position has no clip.
inline constexpr std::array<std::string_view, 36> kFiles = {
    "music_first_stage",
    "sale",
    "trash_landing",
    "press_hit",
    "popup",
    "upgrade",
    "music_fever",
    "click",
    "equip",
    "success",
    "swipe_start",
    "",
    "swipe_info",
    "swipe_remove",
    "gacha_draw",
    "failure",
    "",
    "music_stage",
    "reward",
    "build",
    "",
    "swipe_merge",
    "swipe_move",
    "result",
    "metal_link",
    "metal_break",
    "ball_landing",
    "ball_merge",
    "ball_shake",
    "ball_countdown",
    "snake_crash",
    "snake_eat",
    "snake_turn",
    "book_collapse",
    "book_perfect",
    "book_place",
};

}  // namespace gorvik::clip
