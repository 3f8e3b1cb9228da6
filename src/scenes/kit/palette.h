#pragma once

#include "engine/drawing/fonts.h"

namespace gorvik::kit {

// The outline of everything, and the colour of text on light surfaces.
inline constexpr Color kInk = Color::Hex(0x232850);
inline constexpr Color kWhite = Color::Hex(0xffffff);

// These read on light surfaces.
inline constexpr Color kSoftInk = Color::Hex(0x555a7e);
inline constexpr Color kDeepGreen = Color::Hex(0x177022);
inline constexpr Color kDeepOrange = Color::Hex(0xad4100);
inline constexpr Color kDeepRed = Color::Hex(0xbb1f38);

// These read on dark surfaces, or with an outline.
inline constexpr Color kYellow = Color::Hex(0xffe14d);
inline constexpr Color kMint = Color::Hex(0x9cf57a);
inline constexpr Color kSky = Color::Hex(0x8fe1ff);
inline constexpr Color kCoral = Color::Hex(0xff8a8a);

// What a surface is made of. Green buys and confirms, Blue is neutral or a video, Gold claims, Red closes and
// warns, Gray is out of reach. Sand and Night are the wells in light and in dark surfaces.
enum class Tone { Green, Blue, Gold, Orange, Red, Pink, Purple, Teal, Gray, White, Cream, Sand, Navy, Night };

struct Shades {
  Color top;
  Color bottom;
  // The edge that gives a plate its thickness.
  Color lip;
};

const Shades& ShadesOf(Tone tone);

// White with a dark outline, for any surface. A one-line label wants a box 1.3 times as high as its type.
inline constexpr TextStyle kHuge{.size = 64, .outline = 7, .outlineColor = kInk};
inline constexpr TextStyle kTitle{.size = 40, .outline = 5, .outlineColor = kInk};
inline constexpr TextStyle kBold{.size = 30, .outline = 4, .outlineColor = kInk};
inline constexpr TextStyle kCaption{.size = 21, .outline = 3.5f, .outlineColor = kInk};

// Dark, for light surfaces.
inline constexpr TextStyle kHeading{.size = 30, .color = kInk};
inline constexpr TextStyle kBody{.size = 28, .color = kInk, .wraps = true};
inline constexpr TextStyle kNote{.size = 22, .color = kSoftInk};

// Plain white, for dark surfaces.
inline constexpr TextStyle kLight{.size = 28};

}  // namespace gorvik::kit
