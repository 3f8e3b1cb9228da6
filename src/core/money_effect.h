#pragma once

#include <string>

#include "engine/component.h"

namespace gorvik {

class Text;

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

  Text* myText = nullptr;

 private:
  std::string key_;
};

}  // namespace gorvik
