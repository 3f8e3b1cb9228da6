#pragma once

#include <cstdint>

#include "dev/monkey/control_picker.h"
#include "dev/monkey/record_rules.h"
#include "dev/monkey/recorded_game.h"
#include "engine/random.h"

namespace gorvik {

// Plays at random. The same seed on the same game does the same things.
class Monkey {
 public:
  struct Tally {
    int actions = 0;
    int starts = 0;
    int sales = 0;
  };

  Monkey(RecordedGame& game, std::uint64_t seed, const DateTime& now);

  // One action and the checks after it. Throws std::runtime_error at a fault of the game.
  void Act();

  const Tally& tally() const { return tally_; }
  const ControlPicker& picker() const { return picker_; }

 private:
  using Deed = void (Monkey::*)();

  Deed ChooseDeed();
  void Check();
  void Start(const DateTime& now);

  void TapControl();
  void TapAgain();
  void TapAnywhere();
  void Hold();
  void Drag();
  void TapWithTwoFingers();
  void Pinch();
  void MoveRestingFinger();
  void PressBack();
  void PressOtherKey();
  void Type();
  void Idle();
  void GoAway();
  void Restart();

  Vec2 Anywhere();
  Vec2 OnAControl(ControlPicker::Kind kind = ControlPicker::Kind::Any);
  // Spread evenly over the orders of magnitude between the two.
  double Duration(double shortest, double longest);

  RecordedGame& game_;
  Random random_;
  ControlPicker picker_{random_};
  RecordRules rules_;
  Tally tally_;
  Deed lastDeed_ = &Monkey::Idle;
  Vec2 lastTap_;
  // Where a finger lies that stays down while the others act.
  std::optional<Vec2> restingFinger_;
};

}  // namespace gorvik
