/*
 * Pairs a name text with a portrait for each voice of the tutorial. DialogPopup decides by the
 * picture whether the line stands beside a portrait or in the centre.
 */
#pragma once

#include "data/fields.h"

namespace gorvik {

// Who says a line of the tutorial, and with which face.
struct Speaker {
  int nameKey = kNone;
  const char* pictureKey = nullptr;
};

inline constexpr int kChunNameText = 810002;
inline constexpr int kDukNameText = 810004;
inline constexpr int kForemanNameText = 810008;

// Keeps both defaults, so the name stays blank and the line is centred.
inline constexpr Speaker kNarrator;
inline constexpr Speaker kChun{kChunNameText, "chun_1"};
inline constexpr Speaker kChunCheering{kChunNameText, "chun_2"};
inline constexpr Speaker kChunWorried{kChunNameText, "chun_3"};
inline constexpr Speaker kChunAstonished{kChunNameText, "chun_4"};
inline constexpr Speaker kDuk{kDukNameText, "duk_1"};
inline constexpr Speaker kDukLaughing{kDukNameText, "duk_3"};
inline constexpr Speaker kDukAlarmed{kDukNameText, "duk_7"};
// Same face as kDuk, under another name.
inline constexpr Speaker kForemanDuk{kForemanNameText, "duk_1"};

}  // namespace gorvik
