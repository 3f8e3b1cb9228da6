#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace gorvik {

class Text;

// Where a text that floats up may appear at `point`, or above the others still in the air in its column with
// room between the lines, each at the `scale` that they reach on the screen, so that a quick run of them
// stays readable. As each rises no faster than the one after it, a text put above another stays above it.
Vec2 ClearOfTextsInTheAir(Vec2 point, const Text& text, const std::vector<const Text*>& inTheAir,
                          float scale);

// A pooled amount that floats up and then goes back to its pool by itself.
class MoneyEffect : public Component {
 public:
  static constexpr const char* kCoins = "MoneyEffect";
  static constexpr const char* kDamage = "DamageEffect";
  static constexpr const char* kBallPoints = "SuikaDamageEffect";

  // Shows one of the pool `key` under `parent`, over the middle of the play field, for the caller to move if
  // it likes.
  static MoneyEffect& Show(const std::string& key, Node& parent, double price);

  void ReturnObject();
  // Moves it to `point`, or above the amounts of its kind that are still floating there. Its scale is set.
  void PlaceAt(Vec2 point);
  // What share of its opacity it keeps: all of it well below the letters of `keepBelow`, and none as its own
  // letters reach them, so that it fades out rather than cross them.
  float ShareBelowTitle() const;

  Text* myText = nullptr;
  // A title that it must not cross, such as the fever's, in the world or on the canvas; none by default.
  const Text* keepBelow = nullptr;
  // How much of its usual height it rises; all of it by default.
  float riseShare = 1;

 private:
  std::string key_;
};

}  // namespace gorvik
