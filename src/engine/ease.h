#pragma once

#include <initializer_list>
#include <vector>

namespace gorvik {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic
};

// Maps progress from 0 to 1 onto the curve.
float Eased(Ease ease, float t);

// A value over time, through keys. It holds the first value before the first key and the last after the last.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    // How the value gets here from the key before.
    Ease ease = Ease::InOutSine;
  };

  Curve(float constant = 0) : keys_{{0, constant}} {}
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  float operator()(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace gorvik
