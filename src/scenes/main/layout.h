#pragma once

#include "engine/place.h"

// Where everything sits on the main screen. The bin stands in the middle, its floor 226 below the centre,
// and the controls keep to the edges around it, so they stay clear of it on any screen.
namespace gorvik::layout {

inline constexpr float kTopBarHeight = 104;
inline constexpr float kTabBarHeight = 120;
// The height of a bottom page above the tab bar, and so how far it lifts the skill bar.
inline constexpr float kBottomPageHeight = 669;

inline const Place kTopBar = Place::TopBar(0, kTopBarHeight);
// The coins take the most room: a late balance has the longest figures.
inline const Place kLevel = Place::Center(-267, 4, 166, 88);
inline const Place kCoins = Place::Center(-55, 4, 238, 88);
inline const Place kGems = Place::Center(163, 4, 182, 88);
inline const Place kSideMenuButton = Place::Center(308, 4, 88, 88);

inline constexpr float kSideButtonSize = 104;
inline constexpr float kSideButtonPitch = 120;

inline Place LeftButton(float row) {
  return Place::TopLeft(12, 244 + row * kSideButtonPitch, kSideButtonSize, kSideButtonSize);
}

inline Place RightButton(float row) {
  return Place::TopRight(12, 244 + row * kSideButtonPitch, kSideButtonSize, kSideButtonSize);
}

inline const Place kMission = Place::TopLeft(12, 120, 330, 108);
inline const Place kShopButton = LeftButton(0);
inline const Place kGachaButton = LeftButton(1);
inline const Place kQuestButton = LeftButton(2);
inline const Place kEventButton = LeftButton(3);

inline const Place kThemeName = Place::TopRight(12, 120, 340, 60);
inline const Place kChallengeButton = RightButton(0);
inline const Place kBoostButton = RightButton(1);
// Two buttons high.
inline const Place kAutoButton =
    Place::TopRight(12, 244 + 2 * kSideButtonPitch, kSideButtonSize, kSideButtonPitch + kSideButtonSize);
inline const Place kBalloon = Place::TopRight(140, 210, 120, 150);

// Its feet are on the ground, a step in front of the bin; the field keeps it there, from the bottom left
// corner of the bin's picture, when the bin stands elsewhere.
inline const Place kGuardian = Place::Center(-278, -240, 160, 190);
inline constexpr Vec2 kGuardianFromBin{-38, 50};

inline const Place kSkillBar = Place::Bottom(0, kTabBarHeight + 10, 720, 148);
inline const Place kFeverButton = Place::BottomLeft(12, 0, 144, 144);
inline const Place kSellButton = Place::Bottom(0, 0, 372, 120);
inline const Place kPressButton = Place::BottomRight(12, 0, 144, 144);
inline const Place kBestSale = Place::Bottom(0, 128, 340, 60);
// While a bottom page is open on a narrow screen, the skill bar's buttons gather on the left, under the
// mission card, and leave the right to the bin. The sell button is drawn smaller there, in this box.
inline const Place kPressButtonAside = Place::BottomLeft(168, 0, 144, 144);
inline constexpr float kSellButtonAsideScale = 0.85f;
inline const Place kSellButtonAside =
    Place::BottomLeft(12, 152, 372 * kSellButtonAsideScale, 120 * kSellButtonAsideScale);
// The right edge of that group.
inline constexpr float kButtonsAsideWidth = 328;

inline const Place kTabBar = Place::BottomBar(0, kTabBarHeight);
inline const Place kBottomPage = Place::Bottom(0, kTabBarHeight, 720, kBottomPageHeight);

}  // namespace gorvik::layout
